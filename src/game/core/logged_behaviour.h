#pragma once

#include "engine/scene/component.h"

/// A component whose log lines begin with its type's name, and which content can silence.
class LoggedBehaviour : public Component {
    DECLARE_TYPE(LoggedBehaviour, Component);

protected:
    void Log(std::string_view msg) const;
    void LogWarning(std::string_view msg) const;

    bool debug = true;
};
