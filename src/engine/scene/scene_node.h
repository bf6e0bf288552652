#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/rotation.h"
#include "engine/data/object.h"
#include "engine/scene/layer.h"

class Component;
struct Scene;

enum class KeepPose { Local, World };
enum class Inactive { Skip, Include };
enum class Space { Local, World };

/// A place in a scene's tree: a name, a pose, children, and the components that make it something.
class alignas(64) SceneNode final : public Object {
    DECLARE_TYPE(SceneNode, Object);

    // What a frame reads of most nodes, to animate, place and sort them, lies in the node's first line of memory.
    mutable bool stale = true;
    bool anglesAreWritten = false;
    bool activeSelf = true;
    bool active = false;
    mutable uint32_t poseVersion = 0;

public:
    Layer layer;

private:
    Vec3 writtenAngles;
    Rotation localRotation;
    SceneNode* parent = nullptr;
    std::vector<std::unique_ptr<SceneNode>> children;
    uint32_t poseWatchers = 0;
    bool poseListed = false;
    Vec3 localPosition;
    Vec3 localScale = Vec3::One;
    mutable Rotation worldRotation;
    mutable Affine world;

public:
    /// A new active node at its parent's origin, or at the active scene's.
    static Ref<SceneNode> Create(std::string name, Ref<SceneNode> parent = {});
    ~SceneNode() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;
    /// The line of content that made this node or its original.
    Location Origin() const { return origin; }

    std::string tag;

    // Life

    /// Its own flag, whatever its parents'.
    bool IsActiveSelf() const { return activeSelf; }
    /// It and all its parents are active, in a scene that runs.
    bool IsActive() const { return active; }
    /// Creation, enable and disable callbacks run inside this call.
    void SetActive(bool value);
    /// Takes effect at the frame's end.
    void Destroy();
    void DestroyAfter(float scaledSeconds);
    bool IsBeingDestroyed() const { return doomed; }
    /// Makes it a root that no scene change destroys.
    void KeepAcrossScenes();
    /// Empty for a template or a node kept across scenes.
    const std::string& SceneName() const;

    // Tree

    Ref<SceneNode> Parent() const { return parent; }
    Ref<SceneNode> Root() const;
    /// An empty parent makes it a root. One that lies below this node is refused.
    void SetParent(Ref<SceneNode> newParent, KeepPose keep = KeepPose::World);
    /// True for the ancestor itself too.
    bool IsBelow(Ref<SceneNode> ancestor) const;
    int32_t ChildCount() const { return Count(children); }
    Ref<SceneNode> Child(int32_t index) const { return children.at(static_cast<size_t>(index)).get(); }
    /// A copy, so the tree may change while it is walked.
    std::vector<Ref<SceneNode>> Children() const;
    int32_t SiblingIndex() const;
    /// An index out of range means last.
    void SetSiblingIndex(int32_t index);
    /// A direct child, or a path of them: "Turret/Barrel".
    Ref<SceneNode> FindChild(std::string_view path) const;
    /// At any depth, depth-first, inactive nodes included.
    Ref<SceneNode> FindDescendant(std::string_view wanted) const;
    /// Counts every change of any parent, sibling order, active flag or set of components, for caches to compare.
    static uint64_t TreeVersion();
    /// Counts every component added to or taken from any node.
    static uint64_t ComponentsVersion();

    // Pose. A value that is not finite is ignored.

    Vec3 LocalPosition() const { return localPosition; }
    Rotation LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    /// In [0, 360). Reads back as written, so that one axis can be changed at a time.
    Vec3 LocalEulerAngles() const;
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Rotation rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees);

    Vec3 Position() const { return LocalToWorld().origin; }
    Rotation WorldRotation() const { return Refresh(), worldRotation; }
    Vec3 EulerAngles() const { return WorldRotation().EulerAngles(); }
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetWorldRotation(Rotation rotation);
    void SetEulerAngles(Vec3 degrees) { SetWorldRotation(Rotation::Euler(degrees)); }
    void SetPose(Vec3 position, Rotation rotation);

    Vec3 Right() const { return WorldRotation() * Vec3::Right; }
    Vec3 Up() const { return WorldRotation() * Vec3::Up; }
    Vec3 Forward() const { return WorldRotation() * Vec3::Forward; }
    void Translate(Vec3 offset, Space space = Space::Local);
    void Rotate(Vec3 degrees, Space space = Space::Local);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    /// A target at the node's own position changes nothing.
    void LookAt(Vec3 target, Vec3 up = Vec3::Up);

    const Affine& LocalToWorld() const { return Refresh(), world; }
    Vec3 PointToWorld(Vec3 local) const { return LocalToWorld().Point(local); }
    Vec3 PointToLocal(Vec3 point) const { return LocalToWorld().Inverse().Point(point); }
    Vec3 DirectionToWorld(Vec3 local) const { return WorldRotation() * local; }
    Vec3 DirectionToLocal(Vec3 direction) const { return WorldRotation().Inverse() * direction; }
    /// Differs from an earlier reading when the world pose may have changed since.
    uint32_t PoseVersion() const { return Refresh(), poseVersion; }
    /// While someone watches it, the node is listed whenever its world pose may change (see TakeWatchedMoves).
    void WatchPose(bool watch);

    // Components. T may be a base class or an interface.

    /// On an active node its creation and enable callbacks run inside this call.
    template <class T>
    Ref<T> Add() {
        (void)addedByCode<T>;
        return Add(TypeOf<T>()).template As<T>();
    }
    Ref<Component> Add(const Type& type);
    template <class T>
    Ref<T> Get() const {
        return Cast<T>(First(&Is<T>, Reach::Own, Inactive::Include));
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? existing : Add<T>();
    }
    /// This node, then those below it, depth-first.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return Cast<T>(First(&Is<T>, Reach::Down, inactive));
    }
    /// This node, then those above it.
    template <class T>
    Ref<T> GetInParents() const {
        return Cast<T>(First(&Is<T>, Reach::Up, Inactive::Include));
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return Typed<T>(Every(&Is<T>, Reach::Own, Inactive::Include));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return Typed<T>(Every(&Is<T>, Reach::Down, inactive));
    }
    int32_t ComponentCount() const { return Count(components); }
    Ref<Component> ComponentAt(int32_t index) const;

    /// The component types that some code adds, for the content check.
    static std::vector<const Type*> TypesAddedByCode();

    using Filter = bool (*)(Object*);
    template <class T>
    static bool Is(Object* object) {
        return Cast<T>(object) != nullptr;
    }
    template <class T>
    static std::vector<Ref<T>> Typed(const std::vector<Object*>& objects) {
        std::vector<Ref<T>> typed;
        for (Object* object : objects) typed.push_back(Cast<T>(object));
        return typed;
    }

private:
    friend class World;
    friend class Lifecycle;
    friend class TreeBuilder;
    friend class TreeCopier;
    enum class Reach { Own, Down, Up };

    explicit SceneNode(std::string name);
    static SceneNode& CreateIn(Scene& scene, SceneNode* parent, std::string name);
    std::vector<std::unique_ptr<SceneNode>>& Siblings() const;
    /// Moves the node; callbacks are the caller's business.
    void MoveTo(Scene& newScene, SceneNode* newParent, KeepPose keep);
    void JoinScene(Scene& newScene);
    std::unique_ptr<SceneNode> Release();
    void Release(Component& component);
    Component& Attach(const Type& type);
    void FollowActiveFlag();
    Object* First(Filter filter, Reach reach, Inactive inactive) const;
    std::vector<Object*> Every(Filter filter, Reach reach, Inactive inactive) const;
    void Collect(Filter filter, Reach reach, Inactive inactive, std::vector<Object*>& found) const;
    void Refresh() const {
        if (stale) Recompute();
    }
    void Recompute() const;
    void MarkStale();
    void ListPoseChange();
    friend void TakeWatchedMoves(std::vector<Ref<SceneNode>>& into);

    static bool NoteAddedByCode(const Type& (*type)());
    template <class T>
    static inline const bool addedByCode = NoteAddedByCode(&TypeOf<T>);

    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    Location origin;
    Scene* scene = nullptr;
    bool doomed = false;
};
