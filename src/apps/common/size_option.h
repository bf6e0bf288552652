/*
 * The callback keeps a reference to `options`, which must therefore outlive the parsing; text that
 * SetSize refuses becomes a parse error.
 */
#pragma once

#include <CLI/CLI.hpp>

#include "engine/scene/application.h"

/// Lets `--size WxH` set the screen's size.
inline void AddSizeOption(CLI::App& program, LaunchOptions& options) {
    const auto read = [&options](const std::string& text) {
        if (!options.SetSize(text)) throw CLI::ValidationError("--size takes WIDTHxHEIGHT, such as 1280x720");
    };
    program.add_option_function<std::string>("--size", read, "The screen, as WIDTHxHEIGHT");
}
