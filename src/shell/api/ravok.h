/* The C interface of the Ravok Game library.
 *
 * A host owns the window, the input and the device's services. It makes an OpenGL ES 2 context current, calls
 * ravok_start once, and then calls ravok_frame up to 60 times a second. Every function must be called on that one
 * thread, with that context current. All texts are UTF-8. The action numbers and their texts are listed in
 * toolkit/host/host_action.h. */
#ifndef RAVOK_H
#define RAVOK_H

#include <stdint.h>

#define RAVOK_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* The services of the host. Any function may be null. They are called from inside the functions below, so they must
 * return promptly, and of those functions they may call only ravok_host_result. */
typedef struct RavokHost {
    void* context;
    /* A request that needs no answer. */
    void (*call)(void* context, int action, const char* text);
    /* A request to be answered with ravok_host_result, at once or later. */
    void (*call_for_result)(void* context, int action, int value, const char* text);
    /* A question. The reply (null counts as "") must stay valid until the host is next called. */
    const char* (*query)(void* context, int action, const char* text);
} RavokHost;

typedef struct RavokConfig {
    const char* assets_folder;
    /* Where the store and the photos are kept. It is created if need be. */
    const char* data_folder;
    /* The size of the surface in pixels. Its shape decides how much of each scene is visible, for the whole run. */
    int width;
    int height;
    /* Non-zero writes debug lines to standard error. */
    int verbose;
    RavokHost host;
} RavokConfig;

typedef enum RavokStatus {
    RAVOK_OK = 0,
    RAVOK_BAD_CONFIG,
    RAVOK_ALREADY_STARTED,
    RAVOK_NO_ASSETS,
    RAVOK_NO_GRAPHICS
} RavokStatus;

typedef enum RavokFrame {
    /* A picture was drawn: show it. */
    RAVOK_FRAME_DRAWN = 0,
    /* The game is paused and drew nothing. */
    RAVOK_FRAME_IDLE,
    /* The game has ended: call ravok_stop. */
    RAVOK_FRAME_ENDED
} RavokFrame;

typedef enum RavokTouchPhase {
    RAVOK_TOUCH_BEGAN = 0,
    RAVOK_TOUCH_MOVED,
    RAVOK_TOUCH_ENDED,
    RAVOK_TOUCH_CANCELLED
} RavokTouchPhase;

typedef enum RavokKey { RAVOK_KEY_BACK = 0, RAVOK_KEY_MENU } RavokKey;

/* Bits per pixel of each part of the GL surface. */
typedef struct RavokSurfaceFormat {
    int red, green, blue, alpha, depth, stencil;
} RavokSurfaceFormat;

/* In pixels from the surface's bottom left corner. */
typedef struct RavokArea {
    int x, y, width, height;
} RavokArea;

RAVOK_API const char* ravok_version(void);
/* The richest surface that the game can use. No scene needs the depth and stencil bits, so a host may leave them out
 * where they are costly. Needs no context. */
RAVOK_API RavokSurfaceFormat ravok_surface_format(void);

/* Starts the game. It can be started once in a process. */
RAVOK_API RavokStatus ravok_start(const RavokConfig* config);
/* Saves what is unsaved and lets go of the sound device and the host. Call it before the context is destroyed. */
RAVOK_API void ravok_stop(void);

/* The surface has a new size. The picture keeps its first shape, centred between black bars, in the area that is
 * returned. Positions in requests to the host count from the corner of that area. */
RAVOK_API RavokArea ravok_resize(int width, int height);
/* Advances the game to the present and draws it. */
RAVOK_API RavokFrame ravok_frame(void);
/* Why the game ended by itself, when it cannot go on: a sentence for the player or the person who installed it, and
 * null when the player or the host ended it. Valid until ravok_stop. */
RAVOK_API const char* ravok_failure(void);

/* A finger, known by any number that the host likes, at a position in pixels from the surface's top left corner.
 * Every touch that began must end or be cancelled. */
RAVOK_API void ravok_touch(RavokTouchPhase phase, int64_t finger, float x, float y);
/* One stroke of a key. */
RAVOK_API void ravok_key(RavokKey key);

/* The game goes to the background (frames and sound stop, touches are cancelled) and comes back. */
RAVOK_API void ravok_pause(void);
RAVOK_API void ravok_resume(void);

/* Not 0 while the player has the music switched off. A movie should then be silent too. */
RAVOK_API int ravok_is_muted(void);

/* Answers a request, or reports something of the host's own accord. */
RAVOK_API void ravok_host_result(int code, const char* text, int action);

#ifdef __cplusplus
}
#endif

#endif
