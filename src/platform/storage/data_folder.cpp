#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>

#include "engine/base/digest.h"
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/scene/application.h"
#include "engine/scene/phase.h"
#include "platform/storage/descriptor.h"
#include "platform/storage/files.h"

namespace platform::DataFolder {
namespace {

namespace fs = std::filesystem;

constexpr size_t DigestDigitsInName = 8;

fs::path Made(const fs::path& folder) {
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    return folder;
}

/// Keeps other games out of the folder and the log inside it; the system drops the lock however the process ends.
class Tenancy {
public:
    Tenancy() : folder(open(Root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (!folder.IsOpen()) throw std::runtime_error("Ashfall cannot open its data folder, " + Root().string() + ".");
        if (flock(folder.number, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
            throw std::runtime_error("Ashfall is already running on " + Root().string() +
                                     ". Close it first, or choose another folder with --data.");
        // A sticky folder, such as /tmp, is everybody's; what the game puts there is owner-only all the same.
        std::error_code notOurs;
        if ((fs::status(Root()).permissions() & fs::perms::sticky_bit) == fs::perms::none)
            fs::permissions(Root(), fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, notOurs);
        Log::WriteToFile(Logs() / "ashfall.log");
    }
    ~Tenancy() { Log::WriteToFile({}); }

private:
    Descriptor folder;
};

PerRun<Tenancy> tenancy;

// Before the local backend opens its files in the same folder.
ON_PHASE(Prepare, -100) { *tenancy; }

}  // namespace

fs::path Root() { return Made(Application::Options().dataFolder); }

fs::path Save() { return Made(Root() / "save"); }

fs::path Cache() { return Made(Root() / "cache"); }

fs::path Logs() { return Made(Root() / "logs"); }

void SetAside(const fs::path& file) {
    try {
        const std::optional<std::string> bytes = ReadFile(file);
        if (!bytes) return;
        // Named by content, so that a later fault keeps this copy and a repeated one adds nothing.
        const std::string name =
            fmt::format("{}.{}.unreadable", file.filename().string(), Sha256Hex(*bytes).substr(0, DigestDigitsInName));
        WriteFile(Logs() / name, *bytes);
    } catch (const std::system_error& error) {
        Log::Warning("An unreadable file could not be set aside: {}", error.what());
    }
}

void LoadJson(const fs::path& file, const std::function<void(const Value&)>& read) {
    try {
        if (const auto text = ReadFile(file)) read(ReadJson(*text));
    } catch (const std::runtime_error&) {
        Log::Warning("The file \"{}\" is damaged and was set aside", file.filename().string());
        SetAside(file);
    }
}

bool StoreJson(const fs::path& file, const Value& value) {
    try {
        WriteFile(file, WriteJson(value));
        return true;
    } catch (const std::system_error& error) {
        Log::Error(error.what());
        return false;
    }
}

std::string KeptRandomId(std::string_view name, size_t byteCount) {
    const fs::path file = Root() / name;
    std::string id;
    LoadJson(file, [&id](const Value& stored) {
        if (stored["id"].IsText()) id = stored["id"].AsText();
    });
    if (id.size() == 2 * byteCount) return id;
    id = SecureRandomHex(byteCount);
    StoreJson(file, Value::Map({{"id", id}}));
    return id;
}

}  // namespace platform::DataFolder
