/*
 * Feeds small YAML texts to the engine and compares the nodes, components and assets that come
 * out, or the faults that the content check reports. Two types declared here, an asset and a
 * component that needs one, stand beside the shared probe, so that references, inheritance and
 * required fields can be tried without the game's content. Content added by a test has to be there
 * before the scene or asset that names it is loaded. The later tests swap the content folders and
 * relaunch, or change scenes to see what is let go.
 */
#include <fstream>

#include "apps/lint/lint.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace {
class Recipe : public Asset {
    DECLARE_TYPE(Recipe, Asset);

public:
    enum class Course { Soup, Roast };

    Course course = Course::Soup;
    int32_t portions = 0;
    std::shared_ptr<Recipe> servedWith;
};

DEFINE_TYPE(Recipe) {
    FIELD(course);
    FIELD(portions);
    FIELD(servedWith);
}

class Cook : public Component {
    DECLARE_TYPE(Cook, Component);

public:
    std::shared_ptr<Recipe> recipe;
};

// A Cook without a recipe is a content fault, which the table of mistakes below relies on.
DEFINE_TYPE(Cook) { FIELD(recipe).Required(); }

using ContentTest = EngineTest;

TEST_F(ContentTest, ATemplateTakesParametersOverridesAndChildren) {
    // Height and lit have defaults, while number is null until a user gives one. The slot sends a
    // user's children to Deck instead of the root.
    AddContent("templates/Tower", R"(
params: {height: 6, lit: true, number: ~}
slot: Deck
Probe: {number: $number, nodes: Lamp}
children:
  - {name: Deck, position: [0, $(height / 2 + 1), 0]}
  - {name: Lamp, Probe: 1}
  - {name: Beam, when: $lit}
  - {name: Ladder})");
    AddContent("templates/TallTower", "{use: Tower, with: {height: 10}}");
    LoadScene(R"(
- use: TallTower
  with: {lit: false}
  Probe: 5
  without: Ladder
  override: {Lamp: {Probe: {other: Guard}}}
  children: [{name: Guard, Probe: }]
- {use: Tower, name: Plain, with: {number: 3}})");
    const Ref<SceneNode> tower = Scenes::FindNode("TallTower");
    // Of the four children Deck and Lamp remain: Beam falls to lit being false and Ladder to
    // `without`. Guard is not counted here, as the slot puts it under Deck.
    EXPECT_EQ(tower->ChildCount(), 2);
    // TallTower passes height 10, so Deck lies at 10 / 2 + 1 = 6.
    EXPECT_EQ(tower->FindChild("Deck/Guard")->Position().y, 6);
    EXPECT_EQ(tower->Get<Probe>()->number, 5);
    // The override adds a reference to Lamp's Probe and leaves the number that the template gave
    // it.
    EXPECT_EQ(On<Probe>("Lamp")->number, 1);
    EXPECT_EQ(On<Probe>("Lamp")->other, On<Probe>("Guard"));
    EXPECT_EQ(On<Probe>("Plain")->number, 3);
    // A name inside a template is looked up within its own copy, so Plain gets its own Lamp
    // although TallTower has one too.
    EXPECT_EQ(On<Probe>("Plain")->nodes.at(0)->Path(), "Plain/Lamp");
}

TEST_F(ContentTest, OneEntryMakesARowAScatterOrOneCopyForEachItem) {
    LoadScene(R"yaml(
- {name: Drum$number, position: [1, 0, 0], repeat: {count: 4, step: [2, 0, 0], columns: 3, rowStep: [0, 0, 5]}}
- {name: $label, each: [{label: Ann, age: 3}, {label: Bob}], Probe: "$(age or 9)"}
- {name: Wood, children: [{scatter: {count: 50, area: [20, 10], clear: 4}}]})yaml");
    // Copies fill rows of three. Drum3 is two steps along the first row, x = 1 + 2 * 2 = 5; Drum4
    // opens the second row, back at x = 1 and 5 further in z.
    EXPECT_EQ(Scenes::FindNode("Drum3")->Position(), (Vec3{5, 0, 0}));
    EXPECT_EQ(Scenes::FindNode("Drum4")->Position(), (Vec3{1, 0, 5}));
    EXPECT_EQ(On<Probe>("Ann")->number, 3);
    // Bob's item has no age, so the expression falls back to 9.
    EXPECT_EQ(On<Probe>("Bob")->number, 9);
    ASSERT_EQ(Scenes::FindNode("Wood")->ChildCount(), 50);
    for (const Ref<SceneNode>& tree : Scenes::FindNode("Wood")->Children()) {
        const Vec3 spot = tree->Position();
        // The area is centred on the parent, so 20 by 10 means at most 10 and 5 to either side,
        // with a circle of radius 4 left empty in the middle.
        EXPECT_TRUE(spot.Length() >= 4 && std::abs(spot.x) <= 10 && std::abs(spot.z) <= 5);
    }
}

TEST_F(ContentTest, AssetsAreSharedExtendOneAnotherAndLoadByFolderInOrder) {
    AddContent("menu/Mains", R"(
is: Recipe
course: Roast
entries:
  Goose: {portions: 6, servedWith: menu/Broth}
  Duck: {extends: menu/Mains/Goose, portions: 2})");
    AddContent("menu/Broth", "{is: Recipe, servedWith: menu/Mains/Goose}");
    // The order is Broth, Duck, Goose, although Goose is written before Duck. Broth and Goose name
    // each other, so loading has to cope with a circle of references.
    const auto all = Assets::LoadAll<Recipe>("menu");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1]->AssetName(), "Duck");
    // Duck gets its course from the head of the file, its servedWith from Goose and its portions
    // from its own line.
    EXPECT_EQ(all[1]->course, Recipe::Course::Roast);
    EXPECT_EQ(all[1]->portions, 2);
    EXPECT_EQ(all[1]->servedWith, all[0]);
    EXPECT_EQ(all[0]->servedWith, all[2]);
    EXPECT_FALSE(Assets::Load<Recipe>("menu/Pudding"));
    // The path would lead to an asset that exists, but one with `..` in it is refused all the
    // same.
    EXPECT_FALSE(Assets::Load<Recipe>("menu/../menu/Broth"));
}

TEST_F(ContentTest, TheCheckNamesTheFileLineAndReasonOfEachMistake) {
    // The file to write, its text, and a part of the message expected. The line number belongs to
    // the expectation: it is that of the faulty key or entry, not of the node around it.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"scenes/S", "- name: A\n  Probe:\n    nuber: 1", "S.yaml:3: Probe has no field \"nuber\""},
        {"scenes/S", "- name: A\n  Prbe: {}", "S.yaml:2: no Component type \"Prbe\""},
        {"scenes/S", "- name: A\n  postion: [1, 2, 3]", "S.yaml:2: a node has no key \"postion\""},
        {"scenes/S", "- Probe: {number: many}", "S.yaml:1: expected a whole number"},
        {"scenes/S", "- {}\n- Probe: {other: Gone}", "S.yaml:2: no node \"Gone\""},
        {"scenes/S", "- {name: A}\n- Probe: {other: A}", "S.yaml:2: A has no Probe"},
        {"scenes/S", "- {}\n- Cook: {}", "S.yaml:2: Cook needs its field \"recipe\""},
        {"scenes/S", "- Probe: {onSignal: Probe.Shout}", "S.yaml:1: Probe has no operation \"Shout\""},
        {"scenes/S", "- Probe: {onSignal: SetActive(perhaps)}", "S.yaml:1: expected true or false"},
        {"scenes/S", "- Probe: {part: Missing}", "S.yaml:1: no template \"Missing\""},
        {"scenes/S", "- use: ../../etc/passwd", "S.yaml:1: \"../../etc/passwd\" is no path inside the content"},
        {"scenes/S", "- Cook: {recipe: a/../b}", "S.yaml:1: \"a/../b\" is no path inside the content"},
        {"scenes/S", "- name: $nobody", "S.yaml:1: no parameter \"nobody\""},
        {"scenes/S", "- {repeat: 2000000000}", "S.yaml:1: the count of copies"},
        {"scenes/S", "- name: A\n- {name: [B", "S.yaml:3: broken YAML"},
        {"templates/T", "children:\n  - use: T", "T.yaml:2: the template \"T\" uses itself"},
        {"menu/R", "is: Recipe\ncourse: Dessert", "R.yaml:2: \"Dessert\" is not one of Soup, Roast"},
        {"menu/R", "extends: menu/R", "R.yaml:1: \"menu/R\" extends itself"},
        {"menu/R", "portions: 1", "R.yaml:1: say with `is`"},
    };
    for (const auto& [path, yaml, fault] : cases) {
        // A fresh folder for each case keeps one mistake from showing up in the next. It has to
        // outlive the check, which reads from it.
        const TemporaryFolder content;
        const std::filesystem::path file = content.Path() / (std::string(path) + ".yaml");
        create_directories(file.parent_path());
        std::ofstream(file) << yaml;
        options.contentFolders = {content.Path()};
        Relaunch();
        // Contains, because one text may give further faults, such as a Cook that nothing places.
        EXPECT_THAT(Lint::CheckContent(), testing::Contains(testing::HasSubstr(fault)));
    }
}

TEST_F(ContentTest, TheCheckFindsAComponentThatNothingPlaces) {
    const TemporaryFolder content;
    options.contentFolders = {content.Path()};
    Relaunch();
    // Naming the type with a reason excuses it from the check, so Cook is reported and
    // OrderedProbe is not.
    AddContent("unplaced", "OrderedProbe: only tests place it");
    const auto faults = Lint::CheckContent();
    EXPECT_THAT(faults, testing::Contains(testing::HasSubstr("nothing places or adds Cook")));
    EXPECT_THAT(faults, testing::Not(testing::Contains(testing::HasSubstr("OrderedProbe"))));
}
}  // namespace

TEST_F(ContentTest, WhatNoSceneUsesGoesAfterTwoSceneChangesAndComesBackFromItsContent) {
    AddContent("menu/Broth", "{is: Recipe, portions: 4}");
    AddContent("menu/Stew", "{is: Recipe, course: Roast, portions: 3, servedWith: menu/Broth}");
    AddContent("templates/Pot", "{Cook: {recipe: menu/Stew}}");
    // This strong reference keeps Broth alive through all the scene changes, unlike Stew, which is
    // watched through a weak pointer.
    const auto kept = Assets::Load<Recipe>("menu/Broth");
    LoadScene("[{name: Kitchen, Cook: {recipe: menu/Stew}}]", "Kitchen");
    std::weak_ptr<Recipe> stew = Scenes::Find<Cook>()->recipe;
    Ref<SceneNode> pot = Instantiate(Template::Find("Pot"));
    const Ref<SceneNode> potOriginal = Template::Find("Pot").Root();

    // The scene that follows the one that used them may still take them up.
    LoadScene("[{name: Hall}]", "Hall");
    EXPECT_FALSE(stew.expired());
    LoadScene("[{name: Yard}]", "Yard");
    EXPECT_TRUE(stew.expired());
    EXPECT_FALSE(potOriginal);

    auto again = Assets::Load<Recipe>("menu/Stew");
    EXPECT_EQ(again->course, Recipe::Course::Roast);
    EXPECT_EQ(again->portions, 3);
    // Stew is made anew, but it must find the Broth still held here rather than load a second one.
    EXPECT_EQ(again->servedWith, kept);
    pot = Instantiate(Template::Find("Pot"));
    EXPECT_EQ(pot->Get<Cook>()->recipe, again);

    // A change made to one that nobody holds would be lost, which the tests report.
    std::exchange(again, {})->portions = 30;
    LoadScene("[{name: Hall}]", "Hall");
    // The second change lets Stew go. Its altered portions then differ from the content, which
    // raises the error taken below, and the next load reads 3 again.
    LoadScene("[{name: Yard}]", "Yard");
    EXPECT_TRUE(TakeError("was changed after its load"));
    EXPECT_EQ(Assets::Load<Recipe>("menu/Stew")->portions, 3);
}
