/*
 * Runs the checks as a command: faults go to stdout, one to a line, and the exit code is 1 if
 * there are any. An exception outside the checks goes to stderr, also with 1.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "apps/common/folders.h"
#include "apps/lint/lint.h"
#include "engine/base/version.h"
#include "engine/scene/application.h"

int main(int count, char** words) try {
    std::string folder;
    CLI::App program("Loads all of Ashfall's content without running it, and reports each fault as file:line: reason.");
    program.set_version_flag("--version", ProgramVersion());
    program.add_option("folder", folder, "The content; by default the shipped one");
    CLI11_PARSE(program, count, words);

    // Declared before the application so that it is destroyed after it, and the data folder
    // outlasts its user.
    const TemporaryFolder data;
    const std::filesystem::path content =
        folder.empty() ? proximate(ShippedContentFolder()) : std::filesystem::path(folder);
    // CheckContent takes no folder, so the application that is given one must exist before it
    // runs.
    const Application application({.contentFolders = {content}, .dataFolder = data.Path(), .bare = true});
    const std::set<std::string> faults = Lint::CheckContent();
    for (const std::string& fault : faults) std::cout << fault << '\n';
    if (faults.empty()) std::cout << "The content is sound.\n";
    return faults.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
