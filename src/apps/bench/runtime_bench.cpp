/*
 * Times two basic costs of the engine in a bare application: a frame over nodes that have nothing
 * to do, and the making and destroying of a small tree from a template.
 */
#include <benchmark/benchmark.h>

#include "apps/common/folders.h"
#include "engine/data/content_files.h"
#include "engine/data/yaml.h"
#include "engine/scene/application.h"
#include "engine/scene/component.h"

namespace {
/// A component with the usual sorts of fields and no frame callback.
class Fitting : public Component {
    DECLARE_TYPE(Fitting, Component);

    float weight = 0;
    std::string label;
    Ref<SceneNode> anchor;
};

DEFINE_TYPE(Fitting) {
    FIELD(weight);
    FIELD(label);
    FIELD(anchor);
}

struct BareRun {
    TemporaryFolder data;
    // Reads the folder's path, so the folder has to be declared first; it then also outlives the
    // application.
    Application application{{.contentFolders = {ShippedContentFolder()}, .dataFolder = data.Path(), .bare = true}};

    void Step() { application.Step(1.0 / 60); }
};

void FrameWithIdleNodes(benchmark::State& state) {
    BareRun run;
    for (int64_t i = 0; i < state.range(0); ++i) SceneNode::Create("Idle")->Add<Fitting>();
    for (int i = 0; i < 3; ++i) run.Step();
    for ([[maybe_unused]] const auto iteration : state) run.Step();
}
// The run without nodes is the base to subtract: what is left, divided by 10,000, is the cost of
// one idle node.
BENCHMARK(FrameWithIdleNodes)->Arg(0)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void InstanceThirtyNodes(benchmark::State& state) {
    BareRun run;
    // One root and 29 parts make the thirty nodes.
    ContentFiles::Add("templates/Machine", ReadYaml(R"(
Fitting: {}
children: [{name: Part$number, repeat: 29, Fitting: {weight: $index, label: bolt, anchor: Part1}}])"));
    const Template machine = Template::Find("Machine");
    for ([[maybe_unused]] const auto iteration : state) {
        Instantiate(machine)->Destroy();
        state.PauseTiming();
        run.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(InstanceThirtyNodes)->Unit(benchmark::kMicrosecond);
}  // namespace
