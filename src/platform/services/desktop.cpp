#include "platform/services/desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/base/log.h"
#include "engine/input/clipboard.h"
#include "engine/scene/application.h"
#include "engine/scene/clock.h"

namespace platform::Desktop {
namespace {

PerRun<std::string> clipboard;

/// No shell is involved, so the arguments are never read as commands. A program that cannot start or that reports
/// failure calls `failed` on the main thread; a run without a window starts nothing, so it fails at once.
void RunProgram(std::vector<std::string> words, Owner owner = {}, std::function<void()> failed = {}) {
    const auto fail = [owner, failed] {
        if (failed) CallNextFrame(owner, failed);
    };
    if (Application::Options().stepped) return fail();
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0) {
        std::thread([child, owner, failed] {
            int status = 0;
            const bool succeeded = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (!succeeded && failed) CallOnMainThread(owner, failed);
        }).detach();
    } else {
        Log::Warning("This desktop has no {}", words[0]);
        fail();
    }
    posix_spawn_file_actions_destroy(&actions);
}

}  // namespace

void OpenAddress(const std::string& url, Owner owner, std::function<void()> failed) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning("Not a web address: {}", url);
        if (failed) CallNextFrame(owner, failed);
        return;
    }
    Log::Info("Opening {}", url);
    RunProgram({"xdg-open", url}, owner, std::move(failed));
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
