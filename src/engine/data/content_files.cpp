#include "engine/data/content_files.h"

#include <fstream>

#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "engine/data/yaml.h"

namespace {
/// One path of the content: a file that is read on first use, or an entry of one.
struct Document {
    std::filesystem::path file;
    std::optional<Value> value;
    bool isFolder = false;
    uint32_t lastAskedFor = 0;
};

/// A menu that is visited between battles asks for its own again within this many scene changes: to the loading
/// screen, the battle, the loading screen and back.
constexpr uint32_t ScenesKeptFor = 4;

PerRun<std::map<std::string, Document, std::less<>>> documents;
PerRun<uint32_t> sceneChanges;
PerRun<std::map<std::string, std::filesystem::path, std::less<>>> otherFiles;

void Store(const std::string& path, Value value) {
    Document& document = (*documents)[path];
    document.isFolder = value.Find("entries") != nullptr;
    Value entries = value.Take("entries");
    for (auto& [name, entry] : entries.EditMembers()) {
        Value merged = value;
        merged.where = entry.where;
        for (auto& [key, member] : entry.EditMembers()) {
            if (Value* common = merged.Find(key)) {
                common->Merge(std::move(member));
            } else {
                merged.Set(key, std::move(member));
            }
        }
        Store(std::string(path).append("/").append(name), std::move(merged));
    }
    document.value = std::move(value);
}

void Open(const std::string& path, Document& document) {
    document.lastAskedFor = *sceneChanges;
    if (!document.value) Store(path, ReadYamlFile(document.file));
}

/// Opens the files whose entries this path could be among.
void OpenEnclosing(std::string_view path) {
    for (size_t end = 0; end != path.npos;) {
        end = path.find('/', end + 1);
        const auto found = documents->find(path.substr(0, end));
        if (found != documents->end()) Open(found->first, found->second);
    }
}
}  // namespace

namespace ContentFiles {
void Mount(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) throw std::runtime_error("There is no content in " + folder.string());
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        std::filesystem::path path = file.path().lexically_relative(folder);
        if (path.extension() == ".yaml") {
            (*documents)[path.replace_extension().string()] = {file.path()};
        } else if (file.is_regular_file()) {
            (*otherFiles)[path.string()] = file.path();
        }
    }
}

void Add(std::string_view path, Value document) {
    // What stands in no file is kept for the run.
    (*documents)[std::string(path)].file.clear();
    Store(std::string(path), std::move(document));
}

const Value* Find(std::string_view path) {
    OpenEnclosing(path);
    const auto found = documents->find(path);
    return found == documents->end() || found->second.isFolder ? nullptr : &*found->second.value;
}

void ForgetIdle() {
    ++*sceneChanges;
    for (auto& [path, document] : *documents) {
        // A file of entries, or a document that was added in no file, cannot be opened again on its own.
        const bool canBeReadAgain = !document.file.empty() && !document.isFolder;
        if (canBeReadAgain && *sceneChanges - document.lastAskedFor > ScenesKeptFor) document.value.reset();
    }
}

std::vector<std::string> List(std::string_view folder) {
    OpenEnclosing(folder);
    for (const std::string& path : ListFiles(folder)) Open(path, documents->at(path));
    return ListFiles(folder);
}

std::vector<std::string> ListFiles(std::string_view folder) {
    const std::string prefix =
        folder.empty() || folder.ends_with('/') ? std::string(folder) : std::string(folder) + "/";
    std::vector<std::string> paths;
    for (auto at = documents->lower_bound(prefix); at != documents->end() && at->first.starts_with(prefix); ++at) {
        if (!at->second.isFolder) paths.push_back(at->first);
    }
    return paths;
}

std::string ReadBytes(std::string_view path) {
    const auto found = otherFiles->find(path);
    if (found == otherFiles->end()) return {};
    std::ifstream file(found->second, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string ReadPath(const Value& written) {
    std::string path = written.AsText();
    for (const std::string& part : Split(path, '/')) {
        if (part.empty() || part == "." || part == "..")
            written.Fail(written.ToText() + " is no path inside the content");
    }
    return path;
}

std::string_view NameIn(std::string_view path) { return path.substr(path.rfind('/') + 1); }
}  // namespace ContentFiles
