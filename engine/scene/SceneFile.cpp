/*
 * Turns the text of a scene or template file into checked entries with an id index, resolved
 * parents and a parents-first order. Parsing first tries the stream reader and falls back to the
 * whole-document reader, then runs its checks in a fixed order: linking needs the ids indexed, and
 * ordering needs links without cycles. The entries themselves stay in file order from then on,
 * because parents, the index and the order all refer to them by position. A failed check throws
 * SceneFileError, so no half-checked file is returned.
 */
#include "engine/scene/SceneFile.h"

#include <algorithm>

#include "engine/core/FieldJson.h"
#include "engine/core/Resources.h"
#include "engine/scene/SceneDocumentReader.h"
#include "engine/scene/SceneFileStreamReader.h"

namespace Engine {

SceneFile SceneFile::Parse(std::string fileName, std::string_view text, Kind kind) {
    SceneFile file;
    file.fileName_ = std::move(fileName);
    std::optional<SceneFileEntries> entries = SceneFileStreamReader::Read(text);
    if (entries) {
        file.objects_ = std::move(entries->objects);
    }
    // A duplicate id also leads here, as the stream reader's entries are then dropped and the text
    // is read again.
    if (!entries || !file.IndexIds()) {
        // Read as a whole document, which throws the file's first error, if any.
        entries = SceneDocumentReader::Read(file.fileName_, text);
        file.objects_ = std::move(entries->objects);
        // The index is rebuilt because its keys are views into the ids of the entries just
        // replaced.
        file.IndexIds();
    }
    // Only the objects were moved out of entries, so parentIds is still whole and matches objects_
    // index by index.
    file.LinkParents(entries->parentIds);
    file.CheckNoCycles();
    file.OrderParentsFirst();
    file.CheckRoots(kind);
    return file;
}

SceneFile SceneFile::Load(std::string_view resourcePath, Kind kind) {
    // The extension serves only the name shown in errors; LoadText gets the path without it.
    std::string fileName = std::string(resourcePath) + ".json";
    const auto text = Resources::LoadText(resourcePath);
    if (!text) {
        throw SceneFileError(SceneFileLocation::InFile(std::move(fileName)), "no such file under the assets folder");
    }
    return Parse(std::move(fileName), *text, kind);
}

SceneFileLocation SceneFile::LocationOf(const SceneObjectEntry& object, std::string component,
                                        std::string field) const {
    return {fileName_, object.id, object.name, std::move(component), std::move(field)};
}

std::optional<std::size_t> SceneFile::IndexOf(std::string_view id) const {
    const auto found = indexById_.find(id);
    return found == indexById_.end() ? std::nullopt : std::optional<std::size_t>(found->second);
}

// Stops at the first duplicate and leaves the index partly filled, so it is usable only after
// true.
bool SceneFile::IndexIds() {
    indexById_.clear();
    indexById_.reserve(objects_.size());
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        if (!indexById_.emplace(objects_[i].id, i).second) {
            return false;
        }
    }
    return true;
}

void SceneFile::LinkParents(const std::vector<std::string>& parentIds) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        if (parentIds[i].empty()) {
            continue;
        }
        // An object naming its own id as parent passes here and is caught as a cycle of one.
        objects_[i].parent = IndexOf(parentIds[i]);
        if (!objects_[i].parent) {
            Fail(objects_[i], "the parent " + FieldJsonDetail::Quoted(parentIds[i]) + " is not an object of this file");
        }
    }
}

void SceneFile::CheckNoCycles() const {
    // Walks up from each object not seen yet, each object once; a walk that comes back to an
    // object on its own path has found a cycle, named by its first object in the file.
    enum class Seen : unsigned char { No, OnPath, Done };
    std::vector<Seen> seen(objects_.size(), Seen::No);
    std::vector<std::size_t> path;
    for (std::size_t start = 0; start < objects_.size(); ++start) {
        path.clear();
        std::optional<std::size_t> at = start;
        while (at && seen[*at] == Seen::No) {
            seen[*at] = Seen::OnPath;
            path.push_back(*at);
            at = objects_[*at].parent;
        }
        // With parents 0→2, 1→2 and 2→1, the walk from 0 has path 0, 2, 1 and returns to 2. The
        // cycle is 2, 1, so entry 1 is named and entry 0, which only leads into it, is not.
        if (at && seen[*at] == Seen::OnPath) {
            const auto cycle = std::find(path.begin(), path.end(), *at);
            Fail(objects_[*std::min_element(cycle, path.end())],
                 "its parents form a cycle (an object cannot be its own ancestor)");
        }
        // Later walks stop at a Done object without an error, which keeps the whole check linear.
        for (const std::size_t walked : path) {
            seen[walked] = Seen::Done;
        }
    }
}

void SceneFile::OrderParentsFirst() {
    // Each object's children in file order, all in one list: those of entry p at
    // children[firstChild[p]] to children[firstChild[p + 1]].
    const std::size_t count = objects_.size();
    // Counts go one slot late so that the running sum turns them into starts. If 1 and 2 are
    // children of 0, and 3 of 1, the counts 0, 2, 1, 0, 0 become 0, 2, 3, 3, 3 and children is 1,
    // 2, 3.
    std::vector<std::size_t> firstChild(count + 1, 0);
    for (const SceneObjectEntry& entry : objects_) {
        if (entry.parent) {
            ++firstChild[*entry.parent + 1];
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        firstChild[i + 1] += firstChild[i];
    }
    std::vector<std::size_t> children(firstChild[count]);
    std::vector<std::size_t> filled(firstChild.begin(), firstChild.end() - 1);
    std::vector<std::size_t> pending;
    for (std::size_t i = 0; i < count; ++i) {
        if (const auto parent = objects_[i].parent) {
            children[filled[*parent]++] = i;
        }
    }
    for (std::size_t i = count; i-- > 0;) {
        if (!objects_[i].parent) {
            pending.push_back(i);
        }
    }
    // Depth first, children pushed last to first so that the stack yields file order.
    parentsFirst_.reserve(count);
    while (!pending.empty()) {
        const std::size_t at = pending.back();
        pending.pop_back();
        SceneObjectEntry& entry = objects_[at];
        if (entry.parent) {
            entry.depth = objects_[*entry.parent].depth + 1;
            // A root has depth 0, so depth 999 is level 1000, the last one allowed.
            if (entry.depth >= MaxHierarchyDepth) {
                Fail(entry, "its parents nest it more than " + std::to_string(MaxHierarchyDepth) +
                                " levels deep (a chain of parents this long is not supported)");
            }
        }
        parentsFirst_.push_back(at);
        for (std::size_t c = firstChild[at + 1]; c-- > firstChild[at];) {
            pending.push_back(children[c]);
        }
    }
}

void SceneFile::CheckRoots(Kind kind) const {
    if (kind != Kind::Template) {
        return;
    }
    const auto roots =
        std::count_if(objects_.begin(), objects_.end(), [](const SceneObjectEntry& object) { return !object.parent; });
    // Without cycles, zero roots means the template has no objects.
    if (roots != 1) {
        Fail("a template must have exactly one root object (one without a parent), not " + std::to_string(roots));
    }
}

void SceneFile::Fail(const std::string& detail) const {
    throw SceneFileError(SceneFileLocation::InFile(fileName_), detail);
}

void SceneFile::Fail(const SceneObjectEntry& object, const std::string& detail) const {
    throw SceneFileError(LocationOf(object), detail);
}

}  // namespace Engine
