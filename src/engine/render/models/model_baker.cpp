/*
 * Walks a model's tree of pieces and shapes and appends the faces of each wanted solid to one
 * mesh. AddPiece opens a piece, fills it through AddAtRest and recurses; AddCopies works out what
 * a shape inherits and places its repeats, and AddCopy descends into a nested model or group or
 * ends at AddSolid. Context is copied on the way down, so a shape cannot affect its siblings,
 * while `baked` and the random stream are shared and make the order of the walk part of the
 * result.
 */
#include "engine/render/models/model_baker.h"

namespace {

constexpr int32_t DeepestNesting = 24;
// AddSolid stores a piece's index in a uint8_t, so 255 pieces use the indices 0 to 254.
constexpr int32_t MostPieces = 255;
/// Each solid darkens towards its foot, which stands in for the light that its neighbours block.
constexpr float FootShade = 0.86f, CrownShade = 1.03f;

bool IsWanted(const ModelShape& shape, const std::vector<std::string>& options) {
    const auto has = [&](const std::string& option) { return std::ranges::find(options, option) != options.end(); };
    // Judged by the options around the shape; its own `options` are added later, in AddCopies, and
    // reach what is inside it.
    return (shape.only.empty() || has(shape.only)) && !has(shape.unless);
}

Affine MirrorAcross(ShapeAxis axis) {
    const auto flip = [axis](ShapeAxis other) { return axis == other ? -1.0f : 1.0f; };
    return Affine::From({}, {}, {flip(ShapeAxis::X), flip(ShapeAxis::Y), flip(ShapeAxis::Z)});
}

/// Depends on the corner's place alone, so faces that share it stay joined.
Vec3 Push(Vec3 corner) {
    // Negative values wrap round when cast to unsigned, which is well defined and gives equal
    // corners equal seeds.
    const auto millimetres = [](float value) { return static_cast<uint64_t>(RoundToInt(value * 997)); };
    return RandomStream(millimetres(corner.x) * 73856093 + millimetres(corner.y) * 19349663 +
                        millimetres(corner.z) * 83492791)
        .InSphere();
}

std::vector<Face> Roughened(const std::vector<Face>& faces, float metres) {
    const auto moved = [metres](Vec3 corner) { return corner + Push(corner) * metres; };
    std::vector<Face> triangles;
    for (const Face& face : faces) {
        // Moved corners no longer lie in one plane, so each face is split into a fan of triangles:
        // a quad gives two.
        for (size_t i = 2; i < face.size(); ++i)
            triangles.push_back({moved(face[0]), moved(face[i - 1]), moved(face[i])});
    }
    return triangles;
}

}  // namespace

BakedModel ModelBaker::Bake(const Model& model, const ModelVariant& variant) {
    Context context;
    context.variant = variant;
    TakeColors(model, context.variant);
    ModelBaker baker;
    baker.AddPiece({model.AssetName(), Vec3::Zero, model.shapes, model.pieces}, -1, context);
    if (Count(baker.baked.pieces) > MostPieces) throw ContentError(model.Origin(), "the model has too many pieces");
    return std::move(baker.baked);
}

void ModelBaker::TakeColors(const Model& model, ModelVariant& variant) {
    // Insert leaves names that are already present, so the user's colours win over the model's
    // own; the loop below then overwrites both for each option, later options last.
    variant.colors.insert(model.colors.begin(), model.colors.end());
    for (const std::string& option : variant.options) {
        if (!model.colorsWith.contains(option)) continue;
        for (const auto& [name, value] : model.colorsWith.at(option)) variant.colors[name] = value;
    }
}

void ModelBaker::AddPiece(const ModelPiece& piece, int32_t parent, const Context& context) {
    const int32_t index = Count(baked.pieces);
    // Kept by index rather than by reference, because adding inner pieces may reallocate the list.
    baked.pieces.push_back({piece.name, piece.pivot, parent, 0, Count(baked.mesh->indices), Bounds{}});
    // Inner pieces are left out here, since each gets an entry of its own below. The own shapes
    // must come first, while this piece is still the last in the list, as AddSolid assigns faces
    // to the last one.
    AddAtRest(piece.shapes, {}, context);
    for (const auto& inner : piece.pieces) AddPiece(*inner, index, context);
    // For a root holding an arm with a hand, then a leg, the ends are 4, 3, 3 and 4.
    baked.pieces[index].end = Count(baked.pieces);
}

void ModelBaker::AddAtRest(const Shapes& shapes, const Pieces& pieces, const Context& context) {
    for (const auto& shape : shapes) {
        if (IsWanted(*shape, context.variant.options)) AddCopies(*shape, context);
    }
    // Pieces of a nested model are flattened into the current piece and cannot move by themselves.
    for (const auto& piece : pieces) AddAtRest(piece->shapes, piece->pieces, context);
}

void ModelBaker::AddCopies(const ModelShape& shape, const Context& outer) {
    // Groups count towards the depth too. The outermost shapes are at 0, so 25 levels pass and the
    // 26th throws, which ends the recursion of a model that contains itself.
    if (outer.depth > DeepestNesting) throw ContentError(shape.Origin(), "the model contains itself");
    Context context = outer;
    ++context.depth;
    if (!shape.color.empty()) context.color = shape.color;
    context.shade *= shape.shade;
    context.gloss = shape.gloss.value_or(outer.gloss);
    context.glow = shape.glow.value_or(outer.glow);
    context.rough += shape.rough;
    for (const auto& [name, value] : shape.colors) {
        // A name mapped to itself would hide the value that the surroundings give it, so it is
        // skipped.
        if (name != value) context.variant.colors[name] = value;
    }
    context.variant.options.insert(context.variant.options.end(), shape.options.begin(), shape.options.end());
    if (shape.model) TakeColors(*shape.model, context.variant);

    const Affine own = Affine::From(shape.at, Rotation::Euler(shape.turn), shape.scale);
    for (int32_t copy = 0; copy < shape.repeat.count; ++copy) {
        // The shape's own placement applies first, then the repeat's, so a repeated turn swings a
        // shape that is off centre around the origin. A step of 2 along x with a count of 3 gives
        // offsets 0, 2 and 4.
        const Affine placement =
            Affine::From(shape.repeat.step * copy, Rotation::Euler(shape.repeat.turn * copy), Vec3::One) * own;
        context.placement = outer.placement * placement;
        AddCopy(shape, context);
        if (!shape.mirror) continue;
        // Mirrored after the copy is placed, so its offset flips too: a copy at x = 3 gets a twin
        // at x = -3.
        context.placement = outer.placement * MirrorAcross(*shape.mirror) * placement;
        AddCopy(shape, context);
    }
}

void ModelBaker::AddCopy(const ModelShape& shape, Context context) {
    // The context is taken by value, so this variation does not build up from copy to copy. A
    // `vary` of 0.2 scales the shade by 0.9 to 1.1.
    context.shade *= 1 + shape.vary * random.Range(-0.5f, 0.5f);
    if (shape.model) {
        AddAtRest(shape.model->shapes, shape.model->pieces, context);
    } else if (!shape.group.empty()) {
        AddAtRest(shape.group, {}, context);
    } else {
        AddSolid(shape, context);
    }
}

void ModelBaker::AddSolid(const ModelShape& shape, const Context& context) {
    const std::optional<Color> color = Model::FindColor(context.color, context.variant.colors);
    if (!color) throw ContentError(shape.Origin(), fmt::format("the colour \"{}\" has no value", context.color));
    std::vector<Face> faces = FacesOf(shape);
    Transform(faces, context.placement);
    // Roughened after placement, so solids of equal roughness that share a corner in the model
    // move it alike.
    if (context.rough > 0) faces = Roughened(faces, context.rough);

    Mesh& mesh = *baked.mesh;
    const size_t first = mesh.positions.size();
    const auto piece = static_cast<uint8_t>(baked.pieces.size() - 1);
    for (const Face& face : faces) {
        const float shade = context.shade * (1 + shape.vary * random.Range(-0.25f, 0.25f));
        mesh.AddFace(face, {color->Shaded(shade), context.gloss, context.glow, piece});
    }

    Bounds bounds;
    for (const Vec3 position : std::span(mesh.positions).subspan(first)) bounds.Include(position);
    baked.pieces.back().bounds.Include(bounds);
    // Glowing solids keep an even colour. For others the height within this solid's own bounds
    // sets the shade: 1.03 at the top, 0.945 halfway and 0.86 at the foot.
    for (size_t i = first; i < mesh.positions.size() && context.glow == 0; ++i) {
        const float depth = InverseLerp(bounds.max.y, bounds.min.y, mesh.positions[i].y);
        mesh.finishes[i].color = mesh.finishes[i].color.Shaded(Lerp(CrownShade, FootShade, depth));
    }
}
