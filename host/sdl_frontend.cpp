/*
 * Shows the pictures in an SDL window, gathers keyboard and controller input, and queues sound,
 * all through one static state record. sdl_open must succeed before the other calls; a failure of
 * the window, renderer or texture ends it, while missing sound or gamepads only cause a warning.
 * Each sdl_frame handles events, reads input, draws and then sleeps until the frame's deadline,
 * which sets the speed of the run. Sound is kept near that pace separately, by adding silence or
 * dropping chunks according to how much is queued.
 */
#include "host/sdl_frontend.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/io_ports.h"
#include "core/machine.h"
#include "sound/sound.h"
#include "video/render.h"

namespace {

// Bytes per picture row at 4 bytes a pixel: 320 pixels give 1280.
constexpr int picture_pitch = screen_width * 4;
constexpr int audio_rate = 55555;

// The queue is held between these two sizes in bytes (1,665 and 6,660 audio frames, about 30
// and 120 ms of sound).
constexpr uint32_t audio_queue_floor = 6660;
constexpr uint32_t audio_queue_ceiling = 26640;

// A stick counts as pushed beyond this, strictly.
constexpr int stick_threshold = 12000;

// Zero or null in a field means that the thing is not open. Closing, the audio path and the pad
// slots all rely on this, and sdl_close restores it.
struct sdl_state_t {
    uint32_t fullscreen;
    SDL_Window* window;
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    uint64_t next_frame_deadline;
    SDL_AudioDeviceID audio_device;
    SDL_GameController* pad1;
    SDL_GameController* pad2;
};

sdl_state_t sdl_state;

// Silence put in front of a chunk when the queue runs low.
const uint8_t silence[8192] = {};

// The keys of player 1 and the cabinet. A mask sets bits in the byte; a zero mask stores the
// key state (0 or 1) in it.
struct key_binding {
    SDL_Scancode key;
    // A pointer to member lets one table fill different bytes of input_state.
    uint8_t input_state::*field;
    uint8_t mask;
};

// Scancodes name key positions, so the Z X C V row stays in place on other keyboard layouts. The
// direction and button bits match those in pad_bindings.
const key_binding key_bindings[] = {
    {SDL_SCANCODE_UP, &input_state::p1_buttons, 0x01},
    {SDL_SCANCODE_DOWN, &input_state::p1_buttons, 0x02},
    {SDL_SCANCODE_LEFT, &input_state::p1_buttons, 0x04},
    {SDL_SCANCODE_RIGHT, &input_state::p1_buttons, 0x08},
    {SDL_SCANCODE_Z, &input_state::p1_buttons, 0x10},
    {SDL_SCANCODE_X, &input_state::p1_buttons, 0x20},
    {SDL_SCANCODE_C, &input_state::p1_buttons, 0x40},
    {SDL_SCANCODE_V, &input_state::p1_buttons, 0x80},
    {SDL_SCANCODE_1, &input_state::p1_start, 0},
    {SDL_SCANCODE_2, &input_state::p2_start, 0},
    {SDL_SCANCODE_3, &input_state::p1_select, 0},
    {SDL_SCANCODE_5, &input_state::coin1, 0},
    {SDL_SCANCODE_6, &input_state::coin2, 0},
    {SDL_SCANCODE_9, &input_state::service, 0},
    {SDL_SCANCODE_F2, &input_state::test, 0},
};

// The controller's buttons that set a bit of the player's button byte.
struct pad_binding {
    SDL_GameControllerButton button;
    uint8_t mask;
};

const pad_binding pad_bindings[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, 0x01},   {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0x02},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0x04}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0x08},
    {SDL_CONTROLLER_BUTTON_A, 0x10},         {SDL_CONTROLLER_BUTTON_B, 0x20},
    {SDL_CONTROLLER_BUTTON_X, 0x40},         {SDL_CONTROLLER_BUTTON_Y, 0x80},
};

void toggle_fullscreen()
{
    // The negation gives 0 or 1; passing 0 to SDL returns to the ordinary window.
    sdl_state.fullscreen = !sdl_state.fullscreen;
    SDL_SetWindowFullscreen(sdl_state.window, sdl_state.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void add_pad(int device_index)
{
    // The first empty slot is taken. When player 1's pad is unplugged, player 2 keeps theirs, and
    // the next pad connected becomes player 1. A third pad is ignored while both slots are full.
    SDL_GameController** slot = !sdl_state.pad1   ? &sdl_state.pad1
                                : !sdl_state.pad2 ? &sdl_state.pad2
                                                  : nullptr;
    if (!slot)
        return;
    *slot = SDL_GameControllerOpen(device_index);
    if (*slot)
        std::fprintf(stderr, "gamepad: %s is player %d\n", SDL_GameControllerName(*slot),
                     slot == &sdl_state.pad1 ? 1 : 2);
}

void remove_pad(SDL_JoystickID instance)
{
    for (SDL_GameController** slot : {&sdl_state.pad1, &sdl_state.pad2}) {
        // A removal event carries the joystick's instance id, not the device index that an added
        // event carries, so the slot is found by comparing ids.
        if (*slot && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*slot)) == instance) {
            SDL_GameControllerClose(*slot);
            *slot = nullptr;
        }
    }
}

// Handles the queued events; false on a quit request, which leaves the later events queued.
bool handle_events()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_KEYDOWN: {
            SDL_Keycode key = event.key.keysym.sym;
            // Keycodes are used here, unlike in the binding table, so these follow the letters and
            // names of the user's layout.
            if (key == SDLK_ESCAPE)
                return false;
            if (key == SDLK_F11 || (key == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT)))
                toggle_fullscreen();
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            add_pad(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            remove_pad(event.cdevice.which);
            break;
        default:
            break;
        }
    }
    return true;
}

// Up and Z held together give 0x01 | 0x10 = 0x11 in p1_buttons. Entries with a zero mask overwrite
// their byte, so this has to run before the pads are read, which only add bits. SDL refreshes the
// key array while events are polled, so handle_events goes first.
void read_keyboard(input_state* input)
{
    const uint8_t* keys = SDL_GetKeyboardState(nullptr);
    for (const key_binding& binding : key_bindings) {
        uint8_t held = keys[binding.key] ? 1 : 0;
        if (binding.mask)
            input->*binding.field |= held ? binding.mask : 0;
        else
            input->*binding.field = held;
    }
}

void present(const uint32_t* pixels)
{
    SDL_UpdateTexture(sdl_state.texture, nullptr, pixels, picture_pitch);
    // Clearing paints the bars around the picture, which the copy below does not cover.
    SDL_RenderClear(sdl_state.renderer);
    // The picture's own size stands in if the query sets nothing.
    int w = screen_width, h = screen_height;
    SDL_GetRendererOutputSize(sdl_state.renderer, &w, &h);
    SDL_Rect target = letterbox_rect(w, h);
    SDL_RenderCopy(sdl_state.renderer, sdl_state.texture, nullptr, &target);
    SDL_RenderPresent(sdl_state.renderer);
}

// A side of the window at the scale, kept within int: a scale beyond any screen then gets
// SDL's own "too large" error instead of an overflow.
int window_side(int side, int32_t scale)
{
    // The product is formed in 64 bits: 320 at scale 10,000,000 is 3,200,000,000, which is clamped
    // to 2,147,483,647.
    return static_cast<int>(std::clamp<int64_t>(int64_t{side} * scale, INT32_MIN, INT32_MAX));
}

// SDL's video drivers that draw into memory only.
bool shows_nothing(const char* driver)
{
    return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
           std::strcmp(driver, "evdev") == 0;
}

// Destroys what sdl_open has made so far and shuts SDL down.
void abandon_open()
{
    // The renderer goes before the window it draws to. No texture needs destroying, since sdl_open
    // calls this only while there is none.
    if (sdl_state.renderer)
        SDL_DestroyRenderer(sdl_state.renderer);
    if (sdl_state.window)
        SDL_DestroyWindow(sdl_state.window);
    sdl_state.renderer = nullptr;
    sdl_state.window = nullptr;
    SDL_Quit();
}

}  // namespace

// The largest centred rectangle with the picture's proportions. In a 1920 x 1080 output the
// factors are 6 and about 4.82; the smaller one gives 1543 x 1080 at x = 188, y = 0.
SDL_Rect letterbox_rect(int w, int h)
{
    const float width = screen_width, height = screen_height;
    float s = std::min(w / width, h / height);
    int dw = static_cast<int>(width * s + 0.5f);
    int dh = static_cast<int>(height * s + 0.5f);
    return SDL_Rect{(w - dw) / 2, (h - dh) / 2, dw, dh};
}

// Moves the deadline on by one frame and returns the milliseconds to wait, rounded down. With a
// frequency of 1,000,000,000 a frame is about 16,896,000 ticks, and being 10,000,000 early gives
// 10. Because the deadline advances from its old value and not from now, rounding and small delays
// do not add up.
uint32_t pace_frame(uint64_t* deadline, uint64_t now, uint64_t frequency)
{
    *deadline += static_cast<uint64_t>(static_cast<double>(frequency) / frames_per_second);
    if (now < *deadline)
        return static_cast<uint32_t>((*deadline - now) * 1000 / frequency);
    // Up to a tenth of a second of lateness is kept and made up by later frames that do not wait.
    // Beyond that the debt is dropped, so a long stall is not followed by a burst of fast frames.
    if (now - *deadline > frequency / 10)
        *deadline = now;
    return 0;
}

// Returns the bytes of silence to put before the next chunk, or -1 to drop the chunk. An empty
// queue gives 6660, 1000 queued bytes give 5660, and exactly 6660 or 26640 gives 0.
int32_t audio_lead_in(uint32_t queued)
{
    if (queued > audio_queue_ceiling)
        return -1;
    // The mask keeps whole 4-byte stereo frames, without which the channels would slip. The result
    // is at most the floor, which must not exceed the size of the silence buffer.
    if (queued < audio_queue_floor)
        return static_cast<int32_t>((audio_queue_floor - queued) & ~3u);
    return 0;
}

int32_t sdl_open(const char* title, int32_t scale, int32_t fullscreen)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "error: SDL_Init: %s\n", SDL_GetError());
        return -1;
    }
    // Without a display SDL falls back to a driver that shows nothing, and the run would go on
    // unseen and never end; such a driver is used only when the user asked for it.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");  // empty counts as unset, as for SDL
    if (!(asked && *asked) && driver && shows_nothing(driver)) {
        std::fprintf(stderr, "error: SDL_Init: no display (SDL found only its %s video driver)\n", driver);
        SDL_Quit();
        return -1;
    }
    sdl_state.fullscreen = fullscreen ? 1 : 0;
    uint32_t flags = SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    sdl_state.window =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         window_side(screen_width, scale), window_side(screen_height, scale), flags);
    if (!sdl_state.window) {
        std::fprintf(stderr, "error: SDL_CreateWindow: %s\n", SDL_GetError());
        SDL_Quit();
        return -1;
    }
    // A machine without usable acceleration still gets a window through the software renderer;
    // only the failure of both ends the start.
    sdl_state.renderer = SDL_CreateRenderer(sdl_state.window, -1, SDL_RENDERER_ACCELERATED);
    if (!sdl_state.renderer) {
        std::fprintf(stderr, "warning: no accelerated renderer (%s); trying software\n", SDL_GetError());
        sdl_state.renderer = SDL_CreateRenderer(sdl_state.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdl_state.renderer) {
        std::fprintf(stderr, "error: SDL_CreateRenderer: %s\n", SDL_GetError());
        abandon_open();
        return -1;
    }
    // This format matches pixels held as 0xAARRGGBB values, so frames are uploaded without
    // conversion.
    sdl_state.texture = SDL_CreateTexture(sdl_state.renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STREAMING, screen_width, screen_height);
    if (!sdl_state.texture) {
        std::fprintf(stderr, "error: SDL_CreateTexture: %s\n", SDL_GetError());
        abandon_open();
        return -1;
    }
    SDL_SetTextureScaleMode(sdl_state.texture, SDL_ScaleModeNearest);
    // The first call of pace_frame adds one frame to this, so pacing starts from the opening of
    // the window.
    sdl_state.next_frame_deadline = SDL_GetPerformanceCounter();

    // The device takes the machine's own format and is fed only by the queue; it stays
    // paused until the first chunk arrives.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want{};
        want.freq = audio_rate;
        want.format = AUDIO_S16LSB;
        want.channels = 2;
        want.samples = 1024;
        // The null callback selects queued audio. Allowing no changes makes SDL convert to
        // whatever the hardware needs, so the queue sizes in bytes keep their meaning.
        sdl_state.audio_device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    }
    if (!sdl_state.audio_device)
        std::fprintf(stderr, "warning: no sound: %s\n", SDL_GetError());

    // Controllers arrive as device-added events, the ones present at start included.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        std::fprintf(stderr, "warning: no gamepads: %s\n", SDL_GetError());
    return 0;
}

bool sdl_frame(const uint32_t* pixels, input_state* input)
{
    // On a quit request neither input nor picture is touched.
    if (!handle_events())
        return false;
    read_keyboard(input);
    // The pads add to what the keyboard set, so player 1 may use both at once.
    if (sdl_state.pad1)
        sdl_read_pad(sdl_state.pad1, &input->p1_buttons, &input->p1_start, &input->coin1, &input->p1_select);
    if (sdl_state.pad2)
        sdl_read_pad(sdl_state.pad2, &input->p2_buttons, &input->p2_start, &input->coin2, &input->p2_select);
    if (pixels)
        present(pixels);

    // The wait also happens when there was no picture to show.
    uint64_t frequency = SDL_GetPerformanceFrequency();
    uint32_t delay = pace_frame(&sdl_state.next_frame_deadline, SDL_GetPerformanceCounter(), frequency);
    if (delay)
        SDL_Delay(delay);
    return true;
}

// Everything is ORed into the caller's bytes, so nothing already pressed is cleared. SDL's
// vertical axis is negative upward: -20000 sets the up bit 0x01, while exactly 12000 or -12000
// sets nothing.
void sdl_read_pad(SDL_GameController* pad, uint8_t* bits, uint8_t* start, uint8_t* coin, uint8_t* select)
{
    int lx = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
    int ly = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
    for (const pad_binding& binding : pad_bindings)
        if (SDL_GameControllerGetButton(pad, binding.button))
            *bits |= binding.mask;
    *bits |= (ly < -stick_threshold ? 0x01 : 0) | (ly > stick_threshold ? 0x02 : 0) |
             (lx < -stick_threshold ? 0x04 : 0) | (lx > stick_threshold ? 0x08 : 0);
    *start |= SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_START);
    *coin |= SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_BACK);
    *select |= SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
}

void sdl_queue_audio(const audio_frame* frames, int32_t count)
{
    if (!sdl_state.audio_device)
        return;
    int32_t lead_in = audio_lead_in(SDL_GetQueuedAudioSize(sdl_state.audio_device));
    // Above the ceiling the whole chunk is dropped, which lets the device drain the queue and
    // keeps the sound from lagging behind the picture.
    if (lead_in < 0)
        return;
    if (lead_in > 0)
        SDL_QueueAudio(sdl_state.audio_device, silence, static_cast<uint32_t>(lead_in));
    SDL_QueueAudio(sdl_state.audio_device, frames, static_cast<uint32_t>(count) * sizeof(audio_frame));
    // Starts playback at the first chunk; repeating it on a running device changes nothing.
    SDL_PauseAudioDevice(sdl_state.audio_device, 0);
}

void sdl_close()
{
    // What depends on something else is closed first: texture, renderer, window, and SDL itself
    // last. The null tests let this run when sound or pads were never opened.
    if (sdl_state.pad1)
        SDL_GameControllerClose(sdl_state.pad1);
    if (sdl_state.pad2)
        SDL_GameControllerClose(sdl_state.pad2);
    if (sdl_state.audio_device)
        SDL_CloseAudioDevice(sdl_state.audio_device);
    if (sdl_state.texture)
        SDL_DestroyTexture(sdl_state.texture);
    if (sdl_state.renderer)
        SDL_DestroyRenderer(sdl_state.renderer);
    if (sdl_state.window)
        SDL_DestroyWindow(sdl_state.window);
    SDL_Quit();
    sdl_state = {};
}
