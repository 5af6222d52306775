/*
 * Turns a glTF file, text or binary, into a Model. Model::load reads the bytes, parse lets
 * tinygltf work out the structure while pictures stay encoded, and GltfReader converts the nodes,
 * then the meshes, then the animations. The nodes must come first, because joints are checked
 * against the parts made from them and animation channels take their names. Bad data throws, from
 * require or from a checked at(), and load turns the exception into a log line and a null result.
 */
#include "platform/core/log.h"
#include "platform/files/file_system.h"
#include "platform/model/model.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <stdexcept>

namespace ravok {
namespace {

// The exception copies the text, so the message may belong to a local string, as it does in parse.
void require(bool condition, const char* problem) {
    if (!condition) {
        throw std::runtime_error(problem);
    }
}

template <class Component>
float readComponent(const unsigned char* bytes, bool normalized) {
    Component value{};
    // Copied because the bytes may not be aligned for Component. A normalized value is then
    // divided by the greatest that its type holds: unsigned byte 51 becomes 51 / 255 = 0.2.
    std::memcpy(&value, bytes, sizeof value);
    return static_cast<float>(value) / (normalized ? static_cast<float>(std::numeric_limits<Component>::max()) : 1.f);
}

template <std::size_t Count>
void copyInto(std::array<float, Count>& target, const std::vector<double>& source) {
    // A shorter source leaves the rest of the target as it was. tinygltf gives an empty list for a
    // transform that a node lacks, so the target then keeps its default.
    std::copy_n(source.begin(), std::min(source.size(), Count), target.begin());
}

/// Turns a parsed file into a `Model`. Every index comes from the file, so each is checked; a bad one throws.
class GltfReader {
public:
    explicit GltfReader(const tinygltf::Model& file) : m_file(file) {}

    // Makes one mesh for each primitive of each node with a mesh: two nodes that share a mesh of
    // three primitives yield six. The result is moved out, so a reader is good for one read.
    Model read() {
        readParts();
        for (std::size_t part = 0; part < m_file.nodes.size(); ++part) {
            if (const tinygltf::Node& node = m_file.nodes[part]; node.mesh >= 0) {
                for (const tinygltf::Primitive& primitive : m_file.meshes.at(node.mesh).primitives) {
                    m_model.meshes.push_back(readMesh(primitive, static_cast<int>(part), node.skin));
                }
            }
        }
        for (const tinygltf::Animation& animation : m_file.animations) {
            m_model.animations.push_back(readAnimation(animation));
        }
        return std::move(m_model);
    }

private:
    /// Components that the file does not have keep the value that they have in `fill`.
    template <std::size_t Count = 4>
    std::vector<std::array<float, Count>> readAccessor(int index, std::array<float, Count> fill = {}) const {
        const tinygltf::Accessor& accessor = m_file.accessors.at(index);
        const tinygltf::BufferView& view = m_file.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& bytes = m_file.buffers.at(view.buffer).data;
        // ByteStride answers -1 for a layout that it cannot work out, so the sign is tested before
        // the value becomes unsigned.
        require(accessor.ByteStride(view) > 0 && !accessor.sparse.isSparse, "an accessor is of an unsupported kind");
        const std::size_t stride = accessor.ByteStride(view);
        const std::size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const std::size_t count = std::min<std::size_t>(tinygltf::GetNumComponentsInType(accessor.type), Count);
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // A huge count or offset fails by itself before it enters the sum. The last element needs
        // only its own components, not a full stride: 3 elements of 12 bytes at stride 16 take 2 *
        // 16 + 12 = 44 bytes. Empty accessors are refused too, which readAnimation relies on.
        require(accessor.count > 0 &&
                    std::max({accessor.count, view.byteOffset, accessor.byteOffset}) <= bytes.size() &&
                    start + (accessor.count - 1) * stride + count * size <= bytes.size(),
                "an accessor lies outside its buffer");

        std::vector values(accessor.count, fill);
        // One loop covers elements and components: with 3 components, i = 7 is component 1 of
        // element 2.
        for (std::size_t i = 0; i < accessor.count * count; ++i) {
            values[i / count][i % count] = readNumber(&bytes[start + i / count * stride + i % count * size], accessor);
        }
        return values;
    }

    static float readNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
        switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return readComponent<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return readComponent<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return readComponent<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return readComponent<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return readComponent<std::uint32_t>(bytes, false);
        default:
            const float value = readComponent<float>(bytes, false);
            // Without this, NaN would upset the comparisons made later on indices, joints and key
            // times.
            require(std::isfinite(value), "a number is not finite");
            return value;
        }
    }

    // An attribute that is present has the length of its own accessor, which may differ from
    // `count`; readMesh therefore looks its values up with at().
    std::vector<Model::Vec4> readAttribute(const tinygltf::Primitive& primitive, const char* name, std::size_t count,
                                           Model::Vec4 fill = {}) const {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? std::vector(count, fill) : readAccessor(found->second, fill);
    }

    void readParts() {
        for (const tinygltf::Node& node : m_file.nodes) {
            Model::Part& part = m_model.parts.emplace_back();
            // Channels name the part that they move, so an unnamed node is called by its position,
            // counted from 1.
            part.name = node.name.empty() ? "#" + std::to_string(m_model.parts.size()) : node.name;
            copyInto(part.fixedTransform.values, node.matrix);
            Model::Placement& placement = m_model.restPose.emplace_back();
            copyInto(placement.translation, node.translation);
            copyInto(placement.rotation, node.rotation);
            copyInto(placement.scale, node.scale);
        }
        for (int parent = 0; parent < std::ssize(m_file.nodes); ++parent) {
            for (const int child : m_file.nodes[parent].children) {
                // Checked before each link is made, so the links never form a loop and this walk
                // ends. If node 0 lists 1 and node 1 lists 0, the first link is made; for the
                // second the walk goes from 1 to 0, meets the child and throws.
                for (int ancestor = parent; ancestor >= 0; ancestor = m_model.parts[ancestor].parent) {
                    require(ancestor != child, "a node is its own ancestor");
                }
                m_model.parts.at(child).parent = parent;
            }
        }
    }

    std::vector<std::size_t> readIndices(const tinygltf::Primitive& primitive, std::size_t vertexCount) const {
        // Without an index list the vertices are used in order, 0 to vertexCount - 1; with one,
        // the vector starts empty and iota does nothing.
        std::vector<std::size_t> indices(primitive.indices < 0 ? vertexCount : 0);
        std::iota(indices.begin(), indices.end(), 0);
        if (primitive.indices >= 0) {
            for (const auto& [index] : readAccessor<1>(primitive.indices)) {
                // Must come before the cast, which is undefined for a float that does not fit the
                // target type.
                require(index >= 0.f && index < static_cast<float>(vertexCount), "an index has no vertex");
                indices.push_back(static_cast<std::size_t>(index));
            }
        }
        return indices;
    }

    // Vertices are written out once per index, so a quad of 4 positions and 6 indices becomes 6
    // vertices. With a skin, `influences` runs parallel to them.
    Model::Mesh readMesh(const tinygltf::Primitive& primitive, int part, int skin) const {
        require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
        Model::Mesh mesh{.part = part};
        Model::Vec4 tint{1.f, 1.f, 1.f, 1.f};
        if (primitive.material >= 0) {
            const auto& material = m_file.materials.at(primitive.material).pbrMetallicRoughness;
            copyInto(tint, material.baseColorFactor);
            mesh.texture = readTexture(material.baseColorTexture.index);
        }
        if (skin >= 0) {
            mesh.joints = readJoints(m_file.skins.at(skin));
        }

        const auto positions = readAccessor(primitive.attributes.at("POSITION"));
        const auto uvs = readAttribute(primitive, "TEXCOORD_0", positions.size());
        // White is the neutral fill: a mesh without vertex colours shows the material's tint
        // alone, and colours without alpha count as opaque.
        const auto colors = readAttribute(primitive, "COLOR_0", positions.size(), {1.f, 1.f, 1.f, 1.f});
        const auto joints = readAttribute(primitive, "JOINTS_0", positions.size());
        const auto weights = readAttribute(primitive, "WEIGHTS_0", positions.size());
        for (const std::size_t i : readIndices(primitive, positions.size())) {
            const Model::Vec4& own = colors.at(i);
            const ColorF color{own[0] * tint[0], own[1] * tint[1], own[2] * tint[2], own[3] * tint[3]};
            mesh.vertices.push_back({{positions[i][0], positions[i][1], positions[i][2]},
                                     color.toColor4().premultiplied(),
                                     {uvs.at(i)[0], uvs.at(i)[1]}});
            if (!mesh.joints.empty()) {
                // These numbers are places in mesh.joints, not parts. All four are tested, even
                // those of zero weight.
                const auto [lowest, highest] = std::ranges::minmax(joints.at(i));
                require(lowest >= 0.f && highest < static_cast<float>(mesh.joints.size()), "a vertex names no joint");
                mesh.influences.push_back({joints[i], weights.at(i)});
            }
        }
        return mesh;
    }

    Texture* readTexture(int index) const {
        if (index < 0) {
            return nullptr;
        }
        // The image still holds encoded bytes, put there by keepImageBytes.
        const tinygltf::Image& source = m_file.images.at(m_file.textures.at(index).source);
        std::optional<Image> image = Image::decode(source.image, source.uri);
        require(image.has_value(), "a picture cannot be read");
        return Texture::create(std::move(*image));
    }

    std::vector<Model::Joint> readJoints(const tinygltf::Skin& skin) const {
        const auto binds = skin.inverseBindMatrices < 0 ? std::vector(skin.joints.size(), Matrix4().values)
                                                        : readAccessor<16>(skin.inverseBindMatrices);
        std::vector<Model::Joint> joints;
        for (const int part : skin.joints) {
            require(part >= 0 && part < std::ssize(m_model.parts), "a joint has no node");
            // Before the push, joints.size() is this joint's own place, which picks its matrix;
            // too few matrices throw.
            joints.push_back({part, {binds.at(joints.size())}});
        }
        return joints;
    }

    Model::Animation readAnimation(const tinygltf::Animation& source) const {
        Model::Animation animation{.name = source.name};
        for (const tinygltf::AnimationChannel& target : source.channels) {
            // Weights drive morph targets, which a Placement does not describe.
            if (target.target_path == "weights") {
                continue;
            }
            const tinygltf::AnimationSampler& sampler = source.samplers.at(target.sampler);
            Model::Channel channel{.partName = m_model.parts.at(target.target_node).name,
                                   .property = target.target_path == "translation" ? &Model::Placement::translation
                                               : target.target_path == "rotation"  ? &Model::Placement::rotation
                                                                                   : &Model::Placement::scale,
                                   .steps = sampler.interpolation == "STEP"};
            // A spline key has a tangent on each side of its value; it is followed in straight lines.
            const std::size_t valuesPerKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
            const auto values = readAccessor(sampler.output);
            for (const auto& [time] : readAccessor<1>(sampler.input)) {
                // times.size() is the number of the current key, so the value must be pushed
                // before the time. For key 2 of a spline the index is 2 * 3 + 1 = 7, the middle of
                // 6, 7 and 8; otherwise it is 2.
                channel.values.push_back(values.at(channel.times.size() * valuesPerKey + valuesPerKey / 2));
                channel.times.push_back(time);
            }
            // Equal times pass. Once the order is known, the last key is the latest, and the
            // longest channel can set the length of the animation.
            require(std::ranges::is_sorted(channel.times), "keys are out of order");
            animation.seconds = std::max(animation.seconds, channel.times.back());
            animation.channels.push_back(std::move(channel));
        }
        return animation;
    }

    // Only a reference: the parsed file must live until read() returns, as the temporary in
    // Model::load does.
    const tinygltf::Model& m_file;
    Model m_model;
};

/// Pictures are left as they are stored, for the game's own decoder.
bool keepImageBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                    int size, void*) {
    image->image.assign(bytes, bytes + size);
    return true;
}

tinygltf::Model parse(const std::string& bytes, const std::string& folder) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(keepImageBytes, nullptr);
    tinygltf::Model file;
    std::string error;
    std::string warning;
    const auto size = static_cast<unsigned>(bytes.size());
    // Binary glTF starts with the letters glTF; anything else is parsed as JSON text. Files that
    // the model refers to are looked for in `folder`. Warnings are dropped, while an error becomes
    // the text of the exception.
    const bool parsed =
        bytes.starts_with("glTF")
            ? parser.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                          size, folder)
            : parser.LoadASCIIFromString(&file, &error, &warning, bytes.data(), size, folder);
    require(parsed, error.c_str());
    return file;
}

} // namespace

std::shared_ptr<const Model> Model::load(const std::string& file) {
    const std::optional<std::string> bytes = FileSystem::instance().read(file);
    if (!bytes) {
        logMissing("file", file);
        return nullptr;
    }
    try {
        return std::make_shared<Model>(
            GltfReader(parse(*bytes, folderOf(FileSystem::instance().fullPath(file)))).read());
    } catch (const std::exception& problem) {
        logError("Model", "%s is not a usable glTF model: %s", file.c_str(), problem.what());
        return nullptr;
    }
}

} // namespace ravok
