/*
 * Works out which triangles of a mesh or baked model a renderer draws, and where each moving piece
 * stands. OnAssemble makes a node for each piece; CurrentDraw then reads those nodes to place the
 * pieces. A renderer without a model finds the nearest one above it that has one, through Whole,
 * and draws its part of that model in its own colours. Baked looks are kept until the model, a
 * colour or the skin changes.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/gpu/draw_list.h"

namespace {

/// Collapses the triangles of a piece that is not to be seen.
constexpr Affine Hidden{Vec3::Zero, Vec3::Zero, Vec3::Zero, Vec3::Zero};

}  // namespace

DEFINE_TYPE(MeshRenderer) {
    FIELD(model).Main();
    FIELD(colors);
    FIELD(options);
    FIELD(mesh);
    FIELD(pieceNodes);
}

void MeshRenderer::OnAssemble() {
    if (!model) return;
    const std::vector<BakedModel::Piece>& pieces = BakedFor(*this).pieces;
    pieceNodes = {Node()};
    for (const BakedModel::Piece& piece : std::span(pieces).subspan(1)) {
        // A parent must come before its children in the list, since its node is looked up here.
        // Piece 0 is the renderer's own node.
        const Ref<SceneNode> node = SceneNode::Create(piece.name, pieceNodes[piece.parent]);
        node->layer = Node()->layer;
        // Pivots are in the model's space: one at height 1.5 under a parent at 1 gives a local
        // height of 0.5.
        node->SetLocalPosition(piece.pivot - pieces[piece.parent].pivot);
        pieceNodes.push_back(node);
    }
}

void MeshRenderer::SetModel(std::shared_ptr<Model> newModel) {
    model = std::move(newModel);
    // The far look needs no reset here, because BakedFor drops it whenever it bakes the near one
    // again.
    baked.reset();
    pieceNodes.clear();
}

void MeshRenderer::Recolor(const std::string& colorName, const std::string& value) {
    colors[colorName] = value;
    baked.reset();
}

const MeshRenderer* MeshRenderer::Whole() const {
    for (Ref<SceneNode> node = Node(); node; node = node->Parent()) {
        const MeshRenderer* renderer = node == Node() ? this : node->Get<MeshRenderer>().Get();
        if (renderer && renderer->model) return renderer;
    }
    return nullptr;
}

const BakedModel& MeshRenderer::BakedFor(const MeshRenderer& whole, bool far) const {
    static const ColorNames noSkin;
    const ColorNames& skin = materials.empty() || !materials.front() ? noSkin : materials.front()->colors;
    const auto variant = [&](bool withFar) {
        ModelVariant wanted{skin, whole.options};
        // insert keeps what is already there, so the skin wins over this renderer's colours, and
        // those win over the whole model's. If all three name one colour, the skin's value is
        // used.
        wanted.colors.insert(colors.begin(), colors.end());
        wanted.colors.insert(whole.colors.begin(), whole.colors.end());
        if (withFar) wanted.options.emplace_back(Model::FarOption);
        return wanted;
    };
    // The skin is compared on every call, because it comes from the material, which can change
    // without a word to this renderer.
    if (!baked || skin != bakedSkin) {
        baked = whole.model->Bake(variant(false));
        bakedFar.reset();
        bakedSkin = skin;
    }
    if (!far || whole.model->FarBelow() <= 0) return *baked;
    if (!bakedFar) bakedFar = whole.model->Bake(variant(true));
    // Its pieces are those of the near look, whatever its shapes leave out, so that the same nodes move them.
    return bakedFar->pieces.size() == baked->pieces.size() ? *bakedFar : *baked;
}

bool MeshRenderer::LooksFarIn(const CameraView& view) const {
    const float below = model ? model->FarBelow() : 0;
    if (below <= 0) return false;
    // The bounds at rest are used so that moving pieces do not switch the look back and forth.
    const Bounds atRest = BakedFor(*this).mesh->LocalBounds().Transformed(Node()->LocalToWorld());
    const Vec3 size = atRest.Size();
    return view.ShareOfHeight(std::max({size.x, size.y, size.z}), atRest.Center()) * ContentViewHeight < below;
}

// A mesh set by code comes before the model. Otherwise the draw covers one piece and all below it,
// which lie side by side in the piece list and in the indices, up to the piece's end.
std::optional<MeshDraw> MeshRenderer::CurrentDraw(const CameraView* view) const {
    if (mesh) return MeshDraw::Of(*mesh, Node()->LocalToWorld());
    const MeshRenderer* whole = Whole();
    if (!whole) return {};
    const BakedModel& shown = BakedFor(*whole, view && whole->LooksFarIn(*view));
    const std::vector<Ref<SceneNode>>& nodes = whole->pieceNodes;
    // Without a node for every piece, such as after SetModel, the model is drawn at rest as one.
    if (nodes.size() != shown.pieces.size()) return MeshDraw::Of(*shown.mesh, Node()->LocalToWorld());

    const auto first = static_cast<int32_t>(std::ranges::find(nodes, Node()) - nodes.begin());
    if (first == Count(nodes)) return {};
    const int32_t end = shown.pieces[first].end;
    const int32_t endIndex = end < Count(nodes) ? shown.pieces[end].firstIndex : Count(shown.mesh->indices);
    // Placements are indexed by the model's piece number, so the list starts at piece 0 even when
    // the draw does not. Those not filled in below stay hidden.
    MeshDraw draw{shown.mesh.get(), shown.pieces[first].firstIndex, endIndex - shown.pieces[first].firstIndex,
                  std::vector(end, Hidden), Bounds{}};
    for (int32_t index = first; index < end;) {
        const BakedModel::Piece& piece = shown.pieces[index];
        const SceneNode* node = nodes[index].Get();
        // A piece that is gone, switched off or drawn by a renderer of its own is skipped with all
        // below it: if piece 1 ends at 3, the loop goes on at 3. The first piece is exempt, as it
        // is this renderer's own.
        if (index != first && (!node || !node->IsActiveSelf() || node->Get<MeshRenderer>())) {
            index = piece.end;
            continue;
        }
        Affine& placement = draw.pieces[index++] = node->LocalToWorld();
        // Vertices are in the model's space, so the pivot is taken off first; a vertex at the
        // pivot then lands on the node.
        placement.origin -= placement.Vector(piece.pivot);
        draw.bounds.Include(piece.bounds.Transformed(placement));
    }
    return draw;
}

Bounds MeshRenderer::WorldBounds() const {
    const std::optional<MeshDraw> draw = CurrentDraw();
    // With nothing to draw, the bounds shrink to the node's position.
    return draw && !draw->bounds.IsEmpty() ? draw->bounds : Bounds::Around(Node()->Position(), Vec3::Zero);
}

std::shared_ptr<const Mesh> MeshRenderer::SolidMesh() const { return mesh || !model ? mesh : BakedFor(*this).mesh; }

// Counts draws in a row with the same triangles and placements, and is true from the 60th on. Any
// difference starts the count again at 1.
bool MeshRenderer::StandsStill(const MeshDraw& draw) {
    // About two seconds, so that what only pauses, such as a soldier taking aim, does not come and go.
    constexpr int32_t StillFrames = 60;
    if (draw.mesh != lastDrawn.mesh || draw.firstIndex != lastDrawn.firstIndex ||
        draw.indexCount != lastDrawn.indexCount || draw.pieces != lastDrawn.pieces) {
        lastDrawn.mesh = draw.mesh;
        lastDrawn.firstIndex = draw.firstIndex;
        lastDrawn.indexCount = draw.indexCount;
        lastDrawn.pieces.assign(draw.pieces.begin(), draw.pieces.end());
        lastDrawn.frames = 0;
    }
    lastDrawn.frames = std::min(lastDrawn.frames + 1, StillFrames);
    return lastDrawn.frames == StillFrames;
}

void MeshRenderer::Submit(DrawList& list) {
    const std::optional<MeshDraw> draw = CurrentDraw(&list.view);
    // StandsStill is asked only while a shadow is cast, so other draws do not count.
    if (draw) list.AddMesh(*draw, CurrentPaint(), castsShadow, castsShadow && StandsStill(*draw));
}

void MeshRenderer::SubmitOutline(DrawList& list, Color color, float width) {
    if (const std::optional<MeshDraw> draw = CurrentDraw(&list.view)) list.AddOutline(*draw, color, width);
}

DEFINE_TYPE(Outline) {
    FIELD(color);
    FIELD(width);
}

void Outline::Submit(DrawList& list) {
    for (const Ref<MeshRenderer>& renderer : Node()->GetAllInChildren<MeshRenderer>()) {
        // Each renderer outlines only its own part, so a piece with its own renderer gets its
        // outline from that one.
        if (renderer->IsRunning()) renderer->SubmitOutline(list, color, width);
    }
}
