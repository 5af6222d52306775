// What the scene graph and the renderer add to the cost of the quads themselves.

#include "measurements.h"
#include "process.h"
#include "samples.h"
#include "stopwatch.h"

#include "platform/action/actions.h"
#include "platform/render/gl_device.h"
#include "platform/render/program.h"
#include "platform/scene/director.h"
#include "platform/scene/sprite.h"
#include "support/test_game.h"

#include <random>

#include <GLES2/gl2.h>

namespace ravok::bench {
namespace {

// Indices are 16 bits wide. 5000 sprites of 4 corners need indices up to 19999; beyond 16384
// sprites they would pass 65535 and wrap round.
constexpr int kSpriteCount = 5000;
constexpr int kSpritePixels = 32;
// A full turn in 3 seconds is 120 degrees a second, which keeps the sprites' transforms changing.
constexpr float kSecondsPerTurn = 3.f;

// Returns plain pointers in the order in which the sprites were added, for use while the scene
// holds them.
std::vector<Sprite*> addTurningSprites(TestGame& game, Texture* picture) {
    // Left at its default seed, so that each run scatters the sprites in the same way and runs can
    // be compared.
    std::mt19937 random;
    const auto upTo = [&random](float most) { return std::uniform_real_distribution(0.f, most)(random); };
    const Size screen = Director::instance().getVisibleSize();
    std::vector<Sprite*> sprites(kSpriteCount);
    for (Sprite*& sprite : sprites) {
        sprite = game.addToScene(Sprite::createWithTexture(picture));
        sprite->setPosition({upTo(screen.width), upTo(screen.height)});
        sprite->setRotation(upTo(360.f));
        sprite->runAction(repeatForever(rotateBy(kSecondsPerTurn, 360.f)));
    }
    return sprites;
}

/// Puts the sprites' quads, as they are now, into the bound buffers.
void fillBuffers(const std::vector<Sprite*>& sprites) {
    std::vector<Quad> quads;
    std::vector<std::uint16_t> indices;
    for (const Sprite* sprite : sprites) {
        for (const std::uint16_t corner : gl::kQuadIndices) {
            // quads.size() is the number of quads before this one, so the indices must be added
            // ahead of the quad. For the third sprite it is 2, and its corners start at index 8.
            indices.push_back(static_cast<std::uint16_t>(quads.size() * 4 + corner));
        }
        // Turned into world positions here, so that the draw call needs no transform for each
        // sprite.
        quads.push_back(sprite->getQuad().transformed(sprite->getNodeToWorldTransform()));
    }
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(quads))), quads.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(indices))), indices.data(),
                 GL_STATIC_DRAW);
}

// Sets up all the state that one plain draw call needs, then times only the clearing, the drawing
// and the wait for both.
double measureBufferMs(const std::vector<Sprite*>& sprites, Texture& picture) {
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    fillBuffers(sprites);
    for (const auto& [attribute, offset] :
         {std::pair(gl::kPosition, offsetof(Vertex, position)), std::pair(gl::kTexCoord, offsetof(Vertex, uv))}) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer as a pointer.
        glVertexAttribPointer(attribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
        glEnableVertexAttribArray(attribute);
    }
    gl::plainProgram(true, false).use(gl::viewOf(Director::instance().getVisibleRect()));
    glBindTexture(GL_TEXTURE_2D, picture.glName());
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Computing the quads and handing them to GL is over by now and stays out of the time, which
    // is what makes the buffer a ready one.
    const Stopwatch stopwatch;
    gl::clear({0.f, 0.f, 0.f, 1.f});
    // With an element buffer bound, the null pointer means offset 0 in that buffer.
    glDrawElements(GL_TRIANGLES, kSpriteCount * gl::kQuadIndices.size(), GL_UNSIGNED_SHORT, nullptr);
    // GL may return from a draw call before the work is done, so without this wait much of the
    // cost could go uncounted.
    glFinish();
    const double milliseconds = stopwatch.elapsedMs();
    glDeleteBuffers(buffers.size(), buffers.data());
    return milliseconds;
}

// Times the whole path of a frame, the step as well as the drawing.
double measureNodesMs(TestGame& game) {
    const Stopwatch stopwatch;
    game.advanceFrames();
    Director::instance().draw();
    glFinish();
    return stopwatch.elapsedMs();
}

} // namespace

double measureSprites(int frames) {
    return measureInChild("drawing sprites", [frames] {
        TestGame game;
        // Translucent all over, which leaves the renderer nothing to trim.
        const RefPtr<Texture> picture = Texture::create(Image(kSpritePixels, kSpritePixels, {120, 80, 40, 160}));
        const std::vector<Sprite*> sprites = addTurningSprites(game, picture);
        std::vector<double> ratios(frames);
        for (double& ratio : ratios) {
            // The nodes go first, so that the buffer is filled from the sprites as they have just
            // been drawn and both sides show the same quads.
            const double nodesMs = measureNodesMs(game);
            // Both times come from the same moment, so a slower spell of the machine largely
            // cancels out: 6.9 ms over 6.0 ms gives 1.15, and so does 13.8 over 12.0.
            ratio = nodesMs / measureBufferMs(sprites, *picture);
        }
        return median(ratios);
    });
}

} // namespace ravok::bench
