/*
 * Builds triangle lists on the processor and uploads them when they are first drawn. The
 * positions, indices, normals and finishes are the source; the bounds and the vertex buffer are
 * derived from them on demand. MarkChanged drops both, so whatever writes the lists must call it
 * afterwards, or old bounds and an old upload stay in use.
 */
#include "engine/render/mesh.h"

#include "engine/render/gl.h"
#include "engine/render/gpu/draw_list.h"

namespace {

constexpr float SmallestArea = 1e-9f;

uint64_t uploads = 0;

// The attribute layout in Buffer() describes these members and must change with them.
struct Vertex {
    Vec3 position;
    std::array<int8_t, 4> normalAndGloss;
    std::array<uint8_t, 4> colorAndGlow;
    float piece;
};

// Maps -1 to -127 and 1 to 127; values outside are clamped, since they would not fit the byte.
int8_t ToSignedByte(float value) { return static_cast<int8_t>(RoundToInt(Clamp(value, -1.0f, 1.0f) * 127)); }

// The glow travels in the alpha byte, so the colour's own alpha is not uploaded.
Vertex Pack(Vec3 position, Vec3 normal, const Finish& finish) {
    return {position,
            {ToSignedByte(normal.x), ToSignedByte(normal.y), ToSignedByte(normal.z), ToSignedByte(finish.gloss)},
            ToBytes(finish.color.WithAlpha(finish.glow)),
            static_cast<float>(finish.piece)};
}

}  // namespace

// Normals are not loaded; OnLoaded works them out.
DEFINE_TYPE(Mesh) {
    FIELD(positions);
    FIELD(indices);
}

void Mesh::OnLoaded() {
    const auto outside = [this](int32_t index) { return index < 0 || index >= Count(positions); };
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, outside)) {
        throw ContentError(Origin(), "indices must name three positions for each triangle");
    }
    RecalculateNormals();
}

const Bounds& Mesh::LocalBounds() const {
    if (bounds.IsEmpty()) {
        for (const Vec3 position : positions) bounds.Include(position);
    }
    return bounds;
}

// Cuts the face into a fan around its first corner: four corners give 0, 1, 2 and 0, 2, 3. Slivers
// are left out, but their corners are still added, so the indices stay right.
void Mesh::AddFace(std::span<const Vec3> corners, const Finish& finish) {
    const int32_t first = Count(positions);
    Vec3 area;
    for (int32_t i = 2; i < Count(corners); ++i) {
        const Vec3 triangleArea = Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
        if (triangleArea.Length() < SmallestArea) continue;
        area += triangleArea;
        indices.insert(indices.end(), {first, first + i - 1, first + i});
    }
    if (area == Vec3::Zero) return;
    positions.insert(positions.end(), corners.begin(), corners.end());
    // Fills every missing entry, so normals and finishes must already match the positions, or
    // older vertices would take on this face's look.
    normals.resize(positions.size(), area / area.Length());
    finishes.resize(positions.size(), finish);
    MarkChanged();
}

void Mesh::Append(const Mesh& other, const Affine& placement, float shade) {
    // Taken before any position is added: with 100 vertices here, index 2 of the other mesh
    // becomes 102.
    const int32_t first = Count(positions);
    for (const int32_t index : other.indices) indices.push_back(first + index);
    for (const Vec3 position : other.positions) positions.push_back(placement.Point(position));
    for (const Vec3 normal : other.normals) normals.push_back(placement.Vector(normal).Normalized());
    for (const Finish& finish : other.finishes) {
        // The piece is left at 0, as the copy no longer moves in parts.
        finishes.push_back({finish.color.Shaded(shade), finish.gloss, finish.glow});
    }
    MarkChanged();
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3::Zero);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = positions.at(indices[i]);
        // The cross product is left at its length, twice the triangle's area, so larger triangles
        // weigh more in the normals of shared vertices.
        const Vec3 area = Cross(positions.at(indices[i + 1]) - a, positions.at(indices[i + 2]) - a);
        for (size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += area;
    }
    for (Vec3& normal : normals) normal = normal.Normalized();
    MarkChanged();
}

void Mesh::MarkChanged() {
    bounds = {};
    buffer.reset();
}

const gl::VertexBuffer& Mesh::Buffer() const {
    if (buffer) return *buffer;
    std::vector<Vertex> vertices;
    for (size_t i = 0; i < positions.size(); ++i) {
        // A mesh without normals is lit as if it faced up, and one without finishes gets the
        // default finish.
        vertices.push_back(Pack(positions[i], i < normals.size() ? normals[i] : Vec3::Up,
                                i < finishes.size() ? finishes[i] : Finish{}));
    }
    const std::initializer_list<gl::Attribute> layout = {{3, GL_FLOAT, offsetof(Vertex, position)},
                                                         {4, GL_BYTE, offsetof(Vertex, normalAndGloss), true},
                                                         {4, GL_UNSIGNED_BYTE, offsetof(Vertex, colorAndGlow), true},
                                                         {1, GL_FLOAT, offsetof(Vertex, piece)}};
    buffer = std::make_shared<gl::VertexBuffer>(sizeof(Vertex), layout);
    buffer->SetVertices(vertices, GL_STATIC_DRAW);
    buffer->SetIndices(std::vector<uint32_t>(indices.begin(), indices.end()), GL_STATIC_DRAW);
    uploadNumber = ++uploads;
    return *buffer;
}

uint64_t Mesh::UploadNumber() const {
    // Uploads first if need be, so that the number belongs to the current lists and not to those
    // before a change.
    Buffer();
    return uploadNumber;
}
