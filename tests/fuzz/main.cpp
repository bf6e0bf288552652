/*
 * Runs one fuzz target, chosen by the environment variable FUZZ_TARGET, over many inputs. Targets
 * register themselves through AddFuzzTarget while statics are initialised; the first case then
 * picks the target and builds the application, which later cases share. Inputs come from libFuzzer
 * or, without it, from files in the folders named on the command line.
 */
#include <fstream>
#include <iostream>
#include <sstream>

#include "apps/common/folders.h"
#include "engine/base/log.h"
#include "engine/scene/application.h"
#include "fuzz/fuzz_target.h"

namespace {
using Target = void (*)(std::string_view);

// A static inside the function, because targets register from the initialisers of other files,
// whose order is not fixed; the map is built on first use.
std::map<std::string_view, Target>& Targets() {
    static std::map<std::string_view, Target> targets;
    return targets;
}

Target ChosenTarget() {
    const char* name = std::getenv("FUZZ_TARGET");
    if (name && Targets().contains(name)) return Targets().at(name);
    std::cerr << "Set FUZZ_TARGET to one of:\n";
    for (const auto& [known, target] : Targets()) std::cerr << "  " << known << '\n';
    std::exit(2);
}

// The statics are set up once, in this order: a wrong target name exits before an application is
// built, and the folder exists before the application takes its path.
void RunCase(std::string_view input) {
    static const Target target = ChosenTarget();
    static const TemporaryFolder data;
    // Never ended: the statics that its end would use may be gone by the time the fuzzer calls exit.
    [[maybe_unused]] static const Application* const application =
        new Application({.contentFolders = {ShippedContentFolder()}, .dataFolder = data.Path(), .bare = true});
    Log::ShowInTerminal(std::nullopt);
    target(input);
}
}  // namespace

// A name that is already taken keeps its first target, and the result is false.
bool AddFuzzTarget(std::string_view name, Target target) { return Targets().emplace(name, target).second; }

#ifdef ASHFALL_FUZZ
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RunCase({reinterpret_cast<const char*>(data), size});
    return 0;
}
#else
/// Without libFuzzer the program replays the saved cases in the folders that it is given.
int main(int count, char** arguments) {
    for (const char* folder : std::span(arguments + 1, count - 1)) {
        if (!std::filesystem::is_directory(folder)) {
            std::cerr << "Usage: FUZZ_TARGET=NAME " << arguments[0]
                      << " FOLDER...\nReplays the saved cases in each folder.\n";
            return 2;
        }
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            // Printed and flushed before the case runs, so that after a crash the last name shown
            // is the case that caused it.
            std::cout << file.path().filename().string() << std::endl;
            std::ostringstream input;
            input << std::ifstream(file.path(), std::ios::binary).rdbuf();
            RunCase(input.str());
        }
    }
}
#endif
