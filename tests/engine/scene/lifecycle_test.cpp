/*
 * Checks when components are created, enabled, started, run and destroyed, and how scenes come and
 * go around them. The probe writes an entry of node name and event for each callback, and taking
 * the journal returns the entries in order and empties it, so a test drops what came before by
 * taking it once. A reaction stored under such an entry runs inside that callback, which lets a
 * test change the scene in the middle of a frame. Steps move the engine on by frames.
 */
#include "support/engine_test.h"
#include "support/probe.h"

namespace {
using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, CreationPrecedesEveryStartAndBothFollowTheDeclaredOrder) {
    (*Probe::reactions)["A.create"] = [](Probe&) { EXPECT_EQ(Scenes::ActiveName(), "Field"); };
    // B has a declared order of its own: it is created and enabled before the others, but starts
    // and runs after them. All creations come before the first enabling, and all starts before the
    // first frame.
    LoadScene("[{name: A, Probe: }, {name: B, OrderedProbe: }, {name: C, Probe: }]", "Field");
    EXPECT_EQ(Probe::TakeJournal(),
              "B.create A.create C.create B.enable A.enable C.enable A.start C.start B.start A.frame C.frame B.frame");
}

TEST_F(LifecycleTest, CallbacksFollowEachChange) {
    LoadScene("[{name: Root, active: false, children: [{name: A, Probe: }]}]");
    const Ref<SceneNode> root = Scenes::FindNode("Root");
    const Ref<Probe> probe = On<Probe>("A");
    // The steps build on one another: each begins in the state that the one before it left, so
    // their order matters.
    const std::tuple<const char*, std::function<void()>, const char*> steps[] = {
        {"a hidden node's operations work", [&] { probe->Note("call"); }, "A.call"},
        {"first activation", [&] { root->SetActive(true); }, "A.create A.enable"},
        {"activating again", [&] { root->SetActive(true); }, ""},
        {"first frame", [&] { Step(); }, "A.start A.frame"},
        {"reuse", [&] { root->SetActive(false), root->SetActive(true), Step(); }, "A.disable A.enable A.frame"},
        {"switched off", [&] { probe->SetEnabled(false), Step(); }, "A.disable"},
        {"switched on", [&] { probe->SetEnabled(true); }, "A.enable"},
        {"destruction waits", [&] { root->Destroy(); }, ""},
        {"for the frame's end", [&] { Step(); }, "A.frame A.disable A.destroy"},
    };
    for (const auto& [name, act, expected] : steps) {
        // The journal is taken after every step, so an entry that comes too late shows up under
        // the next name.
        act();
        EXPECT_EQ(Probe::TakeJournal(), expected) << name;
    }
    // References to destroyed objects turn false by themselves; nothing here resets them.
    EXPECT_FALSE(root);
    EXPECT_FALSE(probe);
}

TEST_F(LifecycleTest, SwitchesDuringAFrameTakeEffectInTheNextAndKeepTheOrder) {
    LoadScene("[{name: A, Probe: }, {name: B, Probe: }, {name: C, Probe: }]");
    Step();
    Probe::TakeJournal();
    const auto probe = [](const char* name) { return Scenes::FindNode(name)->Get<Probe>(); };
    // The reaction stays registered for the later frames, so the flag limits the switching to the
    // first one.
    bool once = true;
    (*Probe::reactions)["C.frame"] = [&](Probe&) {
        if (!std::exchange(once, false)) return;
        probe("A")->SetEnabled(false);
        probe("A")->SetEnabled(true);
        probe("B")->SetEnabled(false);
    };
    Step();
    // A and B had their turns before C made the switches. The disable and enable entries come at
    // once, while the lists of who runs change for the next frame.
    EXPECT_EQ(Probe::TakeJournal(), "A.frame B.frame C.frame A.disable A.enable B.disable");
    Step();
    // A was off and on again within one frame, so it keeps its place before C.
    EXPECT_EQ(Probe::TakeJournal(), "A.frame C.frame");
    probe("B")->SetEnabled(true);
    Step();
    // B was off for a whole frame and so lost its place: it now runs after C.
    EXPECT_EQ(Probe::TakeJournal(), "B.enable A.frame C.frame B.frame");

    // Switched on again after its turn, it keeps its place and comes once.
    probe("C")->SetEnabled(false);
    (*Probe::reactions)["B.frame"] = [&](Probe&) { probe("C")->SetEnabled(true); };
    Step();
    // C is enabled by B, which runs after C's place in the order, so it gets no turn in this
    // frame.
    EXPECT_EQ(Probe::TakeJournal(), "C.disable A.frame B.frame C.enable");
    Probe::reactions->erase("B.frame");
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "A.frame C.frame B.frame");
}

TEST_F(LifecycleTest, AComponentThatDestroysItselfOnCreationNeverWorksAndLeavesItsNode) {
    (*Probe::reactions)["A.create"] = [](Probe& probe) { probe.Destroy(); };
    LoadScene("[{name: A, Probe: }]");
    // There is no enable, start or frame entry: destruction during creation ends the component
    // before it begins work.
    EXPECT_EQ(Probe::TakeJournal(), "A.create A.destroy");
    EXPECT_FALSE(On<Probe>("A"));
}

TEST_F(LifecycleTest, ADeadReferenceIsReportedByTypeAndTheFrameGoesOn) {
    LoadScene("[{name: A, Probe: {other: B}}, {name: B, Probe: }, {name: C, Probe: }]");
    Scenes::FindNode("B")->Destroy();
    Step();
    // A new node and Probe may fill the places that B left. The stale reference must still count
    // as dead and not reach the newcomer, which is disabled to keep it out of the journal.
    SceneNode::Create("TakesTheFreedSlots")->Add<Probe>()->SetEnabled(false);
    Probe::TakeJournal();
    (*Probe::reactions)["A.frame"] = [](Probe& probe) { probe.other->Note("reached"); };
    Step();
    // A's entry is written before its reaction fails. C's frame follows, so the error ends A's
    // callback alone.
    EXPECT_EQ(Probe::TakeJournal(), "A.frame C.frame");
    EXPECT_TRUE(TakeError("OnFrame of Probe on A: used a destroyed Probe"));
}

TEST_F(LifecycleTest, ACopyIsCreatedInsideTheCallWithItsInnerReferencesRemapped) {
    LoadScene(R"(
- {name: Outside}
- name: A
  Probe: {number: 7, nodes: [B, Outside], other: B, onSignal: "B:Probe.Note"}
  children: [{name: B, Probe: }])");
    Probe::TakeJournal();
    const Ref<SceneNode> copy = Instantiate(Scenes::FindNode("A"), {1, 2, 3}, Rotation::Identity);
    // No Step lies between the call and this line, so the copy was created and enabled before
    // Instantiate returned.
    EXPECT_EQ(Probe::TakeJournal(), "A(Clone).create B.create A(Clone).enable B.enable");
    const Ref<Probe> probe = copy->Get<Probe>();
    EXPECT_EQ(probe->number, 7);
    // B is inside what is copied, so the reference moves to the copy's own child; Outside is not,
    // so it stays shared.
    EXPECT_EQ(probe->nodes, (std::vector{copy->Child(0), Scenes::FindNode("Outside")}));
    EXPECT_EQ(probe->other->Node()->Position(), (Vec3{1, 2, 3}));
    // The new name tells the copy's B from the original, which would write "B.wired".
    copy->Child(0)->SetName("Inner");
    probe->onSignal.Raise("wired");
    EXPECT_EQ(Probe::TakeJournal(), "Inner.wired");
}

TEST_F(LifecycleTest, AHeldSceneRunsNoCodeAndTheOldOneStaysUntilItActivates) {
    LoadScene("[{name: Old, Probe: }, {name: Kept}]", "First");
    Scenes::FindNode("Kept")->KeepAcrossScenes();
    AddContent("scenes/Second", "[{name: New, Probe: }]");
    const auto load = Scenes::Load("Second", {.activate = false});
    // First is still the active scene and its successor is held back, so the request waits: Old
    // goes on running for both frames.
    Scenes::Unload("First");
    Probe::TakeJournal();
    Step(2);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(Probe::TakeJournal(), "Old.frame Old.frame");
    EXPECT_FALSE(Scenes::FindNode("New"));

    load->Activate();
    Step();
    // The old scene is gone before anything in the new one is created.
    EXPECT_EQ(Probe::TakeJournal(), "Old.disable Old.destroy New.create New.enable New.start New.frame");
    EXPECT_TRUE(Scenes::FindNode("Kept"));
}

TEST_F(LifecycleTest, AnAdditiveSceneComesAndGoesBesideTheActiveOneAndABadOneChangesNothing) {
    LoadScene("[{name: Base}]", "First");
    AddContent("scenes/Extra", "[{name: Added}]");
    AddContent("scenes/Broken", "[{name: Half}, {Probe: {nuber: 1}}]");
    Scenes::Load("Extra", {.additive = true});
    // This load would replace First. It fails on the misspelt field, so not even the valid node
    // Half appears and First stays active.
    const auto broken = Scenes::Load("Broken");
    Step();
    EXPECT_EQ(Scenes::ActiveName(), "First");
    EXPECT_TRUE(Scenes::FindNode("Added"));
    EXPECT_EQ(broken->GetStatus(), SceneLoad::Status::Failed);
    EXPECT_TRUE(TakeError("scenes/Broken.yaml:1: Probe has no field \"nuber\""));

    Scenes::Unload("Extra");
    Step();
    // Base is the one root left: Added went with its scene.
    EXPECT_EQ(Scenes::Roots().size(), 1u);
}

TEST_F(LifecycleTest, QuitComesBeforeAnythingIsDestroyedAndAKillIsSilent) {
    std::string heard;
    // A relaunch clears the reactions, so both passes register theirs anew. The list of what was
    // heard lives outside and survives.
    for (const bool cleanly : {true, false}) {
        LoadScene("[{name: A, Probe: }]");
        for (const char* entry : {"A.focus", "A.blur", "A.quit", "A.destroy"}) {
            (*Probe::reactions)[entry] = [&heard, entry](Probe&) { heard += std::string(entry) + " "; };
        }
        Application::Current().SetFocus(true);
        Application::Current().SetFocus(false);
        cleanly ? Relaunch() : KillAndRelaunch();
        EXPECT_TRUE(Probe::reactions->empty());
    }
    // Gaining focus is not heard, as the application already had it. The first pass ends with quit
    // and then destroy; the killed one stops after the blur.
    EXPECT_EQ(heard, "A.blur A.quit A.destroy A.blur ");
}

TEST_F(LifecycleTest, ReparentingKeepsThePoseAskedForAndNaNNeverReachesANode) {
    LoadScene("[{name: Mount, position: [10, 0, 0], rotation: [0, 90, 0], scale: 2}, {name: A, position: [0, 0, 1]}]");
    const Ref<SceneNode> node = Scenes::FindNode("A"), mount = Scenes::FindNode("Mount");
    node->SetParent(mount, KeepPose::Local);
    // The local offset (0, 0, 1) is doubled by the scale, turned to (2, 0, 0) by the 90 degrees
    // and added to 10, which gives x = 12.
    EXPECT_LT(Distance(node->Position(), {12, 0, 0}), 1e-5f);
    node->SetParent(nullptr, KeepPose::World);
    node->SetPosition({NAN, 0, 0});
    node->SetEulerAngles({0, NAN, 0});
    // Leaving the parent keeps the pose in the world, and both writes with NaN are dropped whole,
    // so position and angle stay as they were.
    EXPECT_LT(Distance(node->Position(), {12, 0, 0}), 1e-5f);
    EXPECT_NEAR(node->EulerAngles().y, 90, 1e-3f);
    // The scale of 2 came from the mount and is now the node's own.
    EXPECT_EQ(node->LocalScale(), Vec3::One * 2);
    EXPECT_THROW(mount->SetParent(mount), std::invalid_argument);
}
}  // namespace
