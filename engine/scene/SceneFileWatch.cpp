/*
 * Keeps the set of scene and template files a run depends on and tells when one changes on disk.
 * AddScene finds a scene's file in the build list, and AddFiles reads it and the templates it
 * leads to, recording each path and watching its folder. Changed empties the notification queue
 * without waiting and, when an event names a recorded file, checks all recorded files again.
 * Restart forgets everything, so scenes have to be added again after it.
 */
#include "engine/scene/SceneFileWatch.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <vector>

#include "base/Exceptions.h"
#include "engine/core/Resources.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneFileLoader.h"
#include "engine/scene/TemplateLibrary.h"

#if defined(__linux__)
#include <unistd.h>
#include <sys/inotify.h>
#endif

namespace Engine {
namespace {

// Files name a template without this folder: "jets/PlayerJet" is the resource
// "templates/jets/PlayerJet".
constexpr std::string_view kTemplates = "templates/";

// The {"template": path} values anywhere inside a field value, walked without recursion.
void NamedTemplates(const nlohmann::json& value, std::vector<std::string>& found) {
    std::vector<const nlohmann::json*> pending{&value};
    while (!pending.empty()) {
        const nlohmann::json& next = *pending.back();
        pending.pop_back();
        if (next.is_object()) {
            const auto named = next.find("template");
            if (named != next.end() && named->is_string()) found.push_back(named->get<std::string>());
        }
        // Inner values are walked even when the object itself named a template, so one nested
        // beside or below it is found too.
        if (next.is_structured()) {
            for (const nlohmann::json& inner : next) pending.push_back(&inner);
        }
    }
}

// The templates a file places or names.
std::vector<std::string> UsedTemplates(const SceneFile& file) {
    // The same path may be listed several times; AddFiles drops the repeats.
    std::vector<std::string> used;
    for (const SceneObjectEntry& object : file.Objects()) {
        if (!object.templatePath.empty()) used.push_back(object.templatePath);
        for (const SceneComponentEntry& component : object.components) {
            for (const SceneFieldValue& set : component.fields) NamedTemplates(set.value, used);
        }
    }
    return used;
}

// Keeps out the side files editors write: "Main.json.swp" has the extension ".swp".
bool IsResourceFile(const std::filesystem::path& name) {
    const std::string extension = name.extension().string();
    return extension == ".json" || extension == ".txt" || extension == ".csv" || extension == ".xml";
}

}  // namespace

#if defined(__linux__)

// Non-blocking, so that the read in Changed returns at once when nothing has happened;
// close-on-exec keeps the descriptor out of programs started from this one.
SceneFileWatch::SceneFileWatch() : descriptor_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (descriptor_ < 0) {
        throw Base::InvalidOperationException(std::string("--watch: no file notification: ") + std::strerror(errno));
    }
}

void SceneFileWatch::WatchFolderOf(std::string_view resourcePath) {
    // Resources refuses paths that leave the assets folder; nothing outside it is watched either.
    if (resourcePath.find("..") != std::string_view::npos || resourcePath.starts_with('/')) return;
    const std::filesystem::path relative = std::filesystem::path(resourcePath).parent_path();
    // One watch serves all files of a folder. Subfolders need their own, as inotify does not look
    // below the watched folder.
    for (const auto& [watch, folder] : folders_) {
        if (folder == relative.generic_string()) return;
    }
    const std::filesystem::path folder = Resources::Root() / relative;
    const int watch = inotify_add_watch(descriptor_, folder.c_str(),
                                        IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_CREATE);
    // A folder that cannot be watched is not recorded, so a later call for it tries again.
    if (watch >= 0) folders_[watch] = relative.generic_string();
}

bool SceneFileWatch::Changed(std::string& error) {
    // Events are read in place through an inotify_event pointer, so the bytes need that type's
    // alignment.
    alignas(inotify_event) std::array<char, 16384> buffer{};
    bool changed = false;
    for (;;) {
        // Repeated until the queue is empty, when the read fails, so all events already waiting
        // lead to one check.
        const ssize_t length = read(descriptor_, buffer.data(), buffer.size());
        if (length <= 0) break;
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + offset);
            // A record is the fixed header plus len bytes of name with padding: 16 + 16 puts the
            // next one 32 bytes on.
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            if ((event->mask & IN_Q_OVERFLOW) != 0) changed = true;  // events were lost: check anyway
            const auto folder = folders_.find(event->wd);
            // An event without a name concerns the folder itself, and the overflow event belongs
            // to no folder.
            if (folder == folders_.end() || event->len == 0) continue;
            std::filesystem::path name(event->name);
            if (!IsResourceFile(name)) continue;
            // Back to a resource path: folder "scenes" and name "Main.json" give "scenes/Main",
            // the form the sets hold.
            const std::string resource =
                (std::filesystem::path(folder->second) / name.replace_extension()).generic_string();
            changed = changed || scenes_.contains(resource) || templates_.contains(resource);
        }
    }
    if (!changed) return false;
    // Cleared only once a change is found; when nothing changed the caller's text is left as it
    // was.
    error.clear();
    try {
        for (const std::string& scene : scenes_) {
            SceneFileLoader::CheckScene(SceneFile::Load(scene, SceneFile::Kind::Scene));
        }
        for (const std::string& path : templates_) {
            SceneFileLoader::LoadTemplate(SceneFile::Load(path, SceneFile::Kind::Template));
        }
    } catch (const std::exception& failure) {
        // The first failure ends the checks. The result is still true, so the caller must look at
        // error to learn whether the changed files load.
        error = failure.what();
    }
    return true;
}

// Closing the descriptor drops its watches too. The -1 lets Restart and the destructor both call
// this without closing twice.
void SceneFileWatch::Close() {
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = -1;
}

void SceneFileWatch::Restart() {
    Close();
    // The watch numbers belong to the closed descriptor and would mean nothing to the new one.
    folders_.clear();
    scenes_.clear();
    templates_.clear();
    // Kept templates may be older than the files, so they have to be read again.
    TemplateLibrary::Clear();
    descriptor_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (descriptor_ < 0) {
        throw Base::InvalidOperationException(std::string("--watch: no file notification: ") + std::strerror(errno));
    }
}

#else

// No object can be made here, so the methods below only complete the class.
SceneFileWatch::SceneFileWatch() {
    throw Base::InvalidOperationException("--watch: this platform has no file notification");
}

void SceneFileWatch::WatchFolderOf(std::string_view) {}
bool SceneFileWatch::Changed(std::string&) { return false; }
void SceneFileWatch::Close() {}
void SceneFileWatch::Restart() { TemplateLibrary::Clear(); }

#endif

SceneFileWatch::~SceneFileWatch() { Close(); }

// An unreadable build list or an index outside it adds nothing and throws nothing.
void SceneFileWatch::AddScene(int buildIndex) {
    std::vector<BuildListEntry> entries;
    try {
        entries = BuildList::Read();
    } catch (const SceneFileError&) {
        return;
    }
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= entries.size()) return;
    AddFiles(entries[static_cast<std::size_t>(buildIndex)].file);
}

void SceneFileWatch::AddFiles(std::string sceneFile) {
    // A scene already in the set had its templates followed when it was first added.
    if (!scenes_.insert(sceneFile).second) return;
    WatchFolderOf(sceneFile);
    // Files whose templates are still to be read, breadth first; each template once.
    std::deque<std::pair<std::string, SceneFile::Kind>> pending{{std::move(sceneFile), SceneFile::Kind::Scene}};
    while (!pending.empty()) {
        // Copied out, because pop_front destroys the element.
        const auto [resource, kind] = pending.front();
        pending.pop_front();
        std::vector<std::string> used;
        try {
            used = UsedTemplates(SceneFile::Load(resource, kind));
        } catch (const SceneFileError&) {
            continue;  // watched all the same: mending it is a change
        }
        for (const std::string& path : used) {
            std::string file = std::string(kTemplates) + path;
            // Only a newly inserted path is queued, so templates that name each other still let
            // the loop end. The folder is watched before the file is read, so a missing file is
            // noticed when it appears.
            if (templates_.insert(file).second) {
                WatchFolderOf(file);
                pending.emplace_back(std::move(file), SceneFile::Kind::Template);
            }
        }
    }
}

}  // namespace Engine
