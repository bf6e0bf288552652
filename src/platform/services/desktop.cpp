#include "platform/services/desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/base/log.h"
#include "engine/input/clipboard.h"
#include "engine/scene/application.h"

namespace platform::Desktop {
namespace {

PerRun<std::string> clipboard;

/// No shell is involved, so the arguments are never read as commands.
void RunProgram(std::vector<std::string> words) {
    if (Application::Options().stepped) return;
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0)
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    else
        Log::Warning("This desktop has no {}", words[0]);
    posix_spawn_file_actions_destroy(&actions);
}

}  // namespace

void OpenAddress(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) return Log::Warning("Not a web address: {}", url);
    Log::Info("Opening {}", url);
    RunProgram({"xdg-open", url});
}

void SetClipboard(const std::string& text) {
    clipboard = text;
    CopyToSystemClipboard(text);
}

const std::string& Clipboard() { return *clipboard; }

void ShowNotice(const std::string& title, const std::string& text) {
    RunProgram({"notify-send", "--app-name=Ashfall", "--", title, text});
}

}  // namespace platform::Desktop
