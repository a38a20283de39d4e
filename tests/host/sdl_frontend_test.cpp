// The front end's arithmetic (letterbox, pacing, audio queue), and its controllers and
// window events through SDL itself: the dummy video and audio drivers and SDL's virtual
// game controllers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/io_ports.h"
#include "host/sdl_frontend.h"

namespace {

// Checks the front end in two layers. The first tests call the plain arithmetic functions with
// made-up sizes, tick counts and queue lengths, so no window, clock or sound device is involved.
// The later ones share a fixture that selects SDL's dummy drivers, then feed virtual pads or
// pushed events into SDL and look at what sdl_read_pad or sdl_frame reports. Tests that use the
// whole front end open it with sdl_open, step it with sdl_frame and close it again, because SDL's
// state belongs to the whole process and would otherwise leak into the next test.
TEST(sdl_frontend, the_picture_fills_the_largest_centred_rectangle_of_its_proportions)
{
    struct letterbox_case {
        int w, h;
        SDL_Rect expected;
    };
    // Sizes round to the nearest pixel, while the centring offset rounds down. At 1920x1080 the
    // height limits the picture: 1080 * 320 / 224 is 1542.86, so the width is 1543, and half of
    // the 377 columns left over gives x = 188. At 1x1 the height of 0.7 becomes 1, so the picture
    // does not vanish.
    const letterbox_case cases[] = {
        {640, 448, {0, 0, 640, 448}},     {800, 600, {0, 20, 800, 560}}, {1920, 1080, {188, 0, 1543, 1080}},
        {1280, 720, {125, 0, 1029, 720}}, {321, 224, {0, 0, 320, 224}},  {320, 225, {0, 0, 320, 224}},
        {500, 700, {0, 175, 500, 350}},   {1, 1, {0, 0, 1, 1}},
    };
    for (const letterbox_case& c : cases) {
        SDL_Rect r = letterbox_rect(c.w, c.h);
        EXPECT_EQ(r.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_EQ(r.y, c.expected.y) << c.w << "x" << c.h;
        EXPECT_EQ(r.w, c.expected.w) << c.w << "x" << c.h;
        EXPECT_EQ(r.h, c.expected.h) << c.w << "x" << c.h;
    }
}

// Pacing with a counter of one tick a microsecond: a frame period is 16,896 ticks.
constexpr uint64_t frequency = 1000000;
constexpr uint64_t period = 16896;

// Each call first moves the deadline on by one period and then returns the time left until it, cut
// down to whole milliseconds. Starting with deadline and now both at 1,000,000, the new deadline
// is 1,016,896 and the 16,896 ticks left give 16.
TEST(sdl_frontend, pacing_waits_for_the_deadline_in_whole_milliseconds)
{
    uint64_t deadline = 1000000;
    EXPECT_EQ(pace_frame(&deadline, 1000000, frequency), 16u);  // 16.896 ms left
    EXPECT_EQ(deadline, 1000000 + period);
    // The second argument is worked out before the call moves the deadline, so now lies 999 ticks
    // before the new deadline.
    EXPECT_EQ(pace_frame(&deadline, deadline + period - 999, frequency), 0u);  // under a millisecond
    EXPECT_EQ(deadline, 1000000 + 2 * period);
}

TEST(sdl_frontend, a_frame50_ms_late_keeps_the_schedule_and_the_next_frames_catch_up)
{
    uint64_t deadline = 0;
    // The first call sets the deadline to 16,896, which leaves this frame exactly 50,000 ticks
    // late.
    uint64_t now = period + 50000;
    EXPECT_EQ(pace_frame(&deadline, now, frequency), 0u);
    EXPECT_EQ(deadline, period);
    // Frames that take 1 ms run without delay until the schedule is met again: the deadlines
    // 2, 3 and 4 periods (33.8, 50.7, 67.6 ms) are behind, the fifth (84.5 ms) is ahead.
    int undelayed = 0;
    uint32_t delay = 0;
    // The clock moves on 1,000 ticks before every call, the one that ends the loop included. That
    // last call has now = 70,896 against a deadline of 84,480, so 13,584 ticks are left and the
    // delay is 13.
    while ((delay = pace_frame(&deadline, now += 1000, frequency)) == 0)
        undelayed++;
    EXPECT_EQ(undelayed, 3);
    EXPECT_EQ(deadline, 5 * period);
    EXPECT_EQ(delay, (5 * period - now) / 1000);
}

TEST(sdl_frontend, a_frame_over_a_tenth_of_a_second_late_restarts_the_schedule)
{
    struct late_case {
        uint64_t late;
        uint64_t deadline_after;  // relative to the frame's own deadline
    };
    // The limit is exclusive: 100,000 ticks late still keeps the old schedule, but 100,001 moves
    // the deadline to now.
    const late_case cases[] = {{200000, 200000}, {100001, 100001}, {100000, 0}};
    for (const late_case& c : cases) {
        uint64_t deadline = 0;
        uint64_t now = period + c.late;
        EXPECT_EQ(pace_frame(&deadline, now, frequency), 0u) << c.late;
        EXPECT_EQ(deadline, period + c.deadline_after) << c.late;
    }
    // After a restart the next frame waits a whole period again.
    uint64_t deadline = 0, now = period + 200000;
    // This call only brings about the restart, leaving the deadline equal to now at 216,896. The
    // next call with the same now therefore has a full period ahead and returns 16.
    pace_frame(&deadline, now, frequency);
    EXPECT_EQ(pace_frame(&deadline, now, frequency), period / 1000);
}

TEST(sdl_frontend, the_audio_queue_is_topped_up_to30_ms_and_capped_at120_ms)
{
    struct queue_case {
        uint32_t queued;
        int32_t lead_in;
    };
    // Queue lengths are in bytes, with 222 bytes to a millisecond and 4 to an audio frame, so 30
    // ms is 6,660 and 120 ms is 26,640. With 6,655 queued, 5 bytes are lacking and 4 are asked
    // for. Zero means nothing to add, and -1 marks a queue above the cap; exactly 26,640 is still
    // within it.
    const queue_case cases[] = {
        {0, 6660}, {4, 6656},  {6655, 4},  {6659, 0},  // rounded down to whole audio frames
        {6660, 0}, {20000, 0}, {26640, 0}, {26641, -1}, {1000000, -1},
    };
    for (const queue_case& c : cases)
        EXPECT_EQ(audio_lead_in(c.queued), c.lead_in) << c.queued;
}

// SDL with its dummy drivers; controllers are SDL's virtual ones.
class sdl_device_test : public testing::Test {
protected:
    // Runs once before the fixture's first test. SDL reads the driver names when it initialises,
    // so they must be in the environment before any test calls SDL_Init or sdl_open.
    static void SetUpTestSuite()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The dummy window never has the keyboard focus, without which SDL drops pad input.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    }

    // A virtual controller with every standard button and axis; its device index.
    static int attach_pad(const char* name)
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = name;
        return SDL_JoystickAttachVirtualEx(&desc);
    }
};

TEST_F(sdl_device_test, controller_buttons_and_left_stick_press_the_players_inputs)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    int index = attach_pad("pad");
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_GameController* pad = SDL_GameControllerOpen(index);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    SDL_Joystick* stick = SDL_GameControllerGetJoystick(pad);

    struct pad_case {
        int button;  // -1: none
        int axis;    // -1: none
        int16_t value;
        uint8_t bits, start, coin, select;
    };
    // Each row moves one input of the same pad. The stick counts as pressed only beyond 12,000 in
    // either direction, so 12,000 itself gives nothing and 12,001 does. The right shoulder, the
    // guide button and the right stick must leave all four outputs at zero.
    const pad_case cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, -1, 0, 0x01, 0, 0, 0},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, -1, 0, 0x02, 0, 0, 0},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, -1, 0, 0x04, 0, 0, 0},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, -1, 0, 0x08, 0, 0, 0},
        {SDL_CONTROLLER_BUTTON_A, -1, 0, 0x10, 0, 0, 0},
        {SDL_CONTROLLER_BUTTON_B, -1, 0, 0x20, 0, 0, 0},
        {SDL_CONTROLLER_BUTTON_X, -1, 0, 0x40, 0, 0, 0},
        {SDL_CONTROLLER_BUTTON_Y, -1, 0, 0x80, 0, 0, 0},
        {SDL_CONTROLLER_BUTTON_START, -1, 0, 0, 1, 0, 0},
        {SDL_CONTROLLER_BUTTON_BACK, -1, 0, 0, 0, 1, 0},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, -1, 0, 0, 0, 0, 1},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, -1, 0, 0, 0, 0, 0},
        {SDL_CONTROLLER_BUTTON_GUIDE, -1, 0, 0, 0, 0, 0},
        {-1, SDL_CONTROLLER_AXIS_LEFTY, -12000, 0, 0, 0, 0},
        {-1, SDL_CONTROLLER_AXIS_LEFTY, -12001, 0x01, 0, 0, 0},
        {-1, SDL_CONTROLLER_AXIS_LEFTY, 12000, 0, 0, 0, 0},
        {-1, SDL_CONTROLLER_AXIS_LEFTY, 12001, 0x02, 0, 0, 0},
        {-1, SDL_CONTROLLER_AXIS_LEFTX, -12000, 0, 0, 0, 0},
        {-1, SDL_CONTROLLER_AXIS_LEFTX, -12001, 0x04, 0, 0, 0},
        {-1, SDL_CONTROLLER_AXIS_LEFTX, 12000, 0, 0, 0, 0},
        {-1, SDL_CONTROLLER_AXIS_LEFTX, 32767, 0x08, 0, 0, 0},
        {-1, SDL_CONTROLLER_AXIS_RIGHTX, -32768, 0, 0, 0, 0},
        {-1, SDL_CONTROLLER_AXIS_RIGHTY, 32767, 0, 0, 0, 0},
    };
    for (const pad_case& c : cases) {
        if (c.button >= 0)
            SDL_JoystickSetVirtualButton(stick, c.button, 1);
        if (c.axis >= 0)
            SDL_JoystickSetVirtualAxis(stick, c.axis, c.value);
        // A virtual button or axis value becomes visible to readers of the pad only after an
        // update, so this has to come between setting the input and reading it.
        SDL_GameControllerUpdate();
        // The controller only adds to what is already pressed.
        uint8_t bits = 0, start = 0, coin = 0, select = 0;
        sdl_read_pad(pad, &bits, &start, &coin, &select);
        EXPECT_EQ(bits, c.bits) << c.button << " " << c.axis << " " << c.value;
        EXPECT_EQ(start, c.start) << c.button;
        EXPECT_EQ(coin, c.coin) << c.button;
        EXPECT_EQ(select, c.select) << c.button;
        // Outputs that start out non-zero must survive the read. For the A button, 0x81 becomes
        // 0x91, and the three flags stay at 1 each, which is why their sum is 3 even when the row
        // presses one of them.
        uint8_t kept = 0x81, kept_start = 1, kept_coin = 1, kept_select = 1;
        sdl_read_pad(pad, &kept, &kept_start, &kept_coin, &kept_select);
        EXPECT_EQ(kept, c.bits | 0x81) << c.button;
        EXPECT_EQ(kept_start + kept_coin + kept_select, 3) << c.button;
        // The input is let go again, or it would still show in the next row's result.
        if (c.button >= 0)
            SDL_JoystickSetVirtualButton(stick, c.button, 0);
        if (c.axis >= 0)
            SDL_JoystickSetVirtualAxis(stick, c.axis, 0);
    }
    SDL_GameControllerClose(pad);
    SDL_JoystickDetachVirtual(index);
    SDL_Quit();
}

TEST_F(sdl_device_test, controllers_take_the_free_player_slots_as_they_come_and_go)
{
    ASSERT_EQ(sdl_open("pads", 1, 0), 0);
    auto frame = [] {
        input_state input{};
        EXPECT_TRUE(sdl_frame(nullptr, &input));
        return input;
    };
    // The player line is printed while sdl_frame handles the arrival, so the capture has to span
    // both the attach and one frame.
    auto attach = [&](const char* name) {
        testing::internal::CaptureStderr();
        int index = attach_pad(name);
        frame();
        std::pair<int, std::string> added = {index, testing::internal::GetCapturedStderr()};
        return added;
    };
    // SDL_JoystickFromInstanceID finds only joysticks that are open, so this works for a pad that
    // the front end has taken into a slot.
    auto press_a = [](int device_index, bool down) {
        SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device_index));
        SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, down);
    };

    auto [first, first_line] = attach("first pad");
    EXPECT_EQ(first_line, "gamepad: first pad is player 1\n");
    auto [second, second_line] = attach("second pad");
    EXPECT_EQ(second_line, "gamepad: second pad is player 2\n");
    auto [third, third_line] = attach("third pad");
    EXPECT_EQ(third_line, "");  // both slots in use

    press_a(second, true);
    input_state input = frame();
    EXPECT_EQ(input.p1_buttons, 0);
    EXPECT_EQ(input.p2_buttons, 0x10);
    press_a(second, false);

    // Player 1's controller goes; the next one to come is player 1, player 2 stays.
    SDL_JoystickDetachVirtual(first);
    frame();
    auto [fourth, fourth_line] = attach("fourth pad");
    EXPECT_EQ(fourth_line, "gamepad: fourth pad is player 1\n");
    press_a(fourth, true);
    input = frame();
    EXPECT_EQ(input.p1_buttons, 0x10);
    EXPECT_EQ(input.p2_buttons, 0);
    sdl_close();
}

TEST_F(sdl_device_test, a_quit_request_ends_the_frame_at_once_and_leaves_later_events_queued)
{
    struct quit_case {
        SDL_Event event;
        const char* name;
    };
    SDL_Event quit{}, escape{};
    quit.type = SDL_QUIT;
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    escape.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    for (const quit_case& c : {quit_case{quit, "quit"}, quit_case{escape, "escape"}}) {
        ASSERT_EQ(sdl_open("quit", 1, 0), 0);
        // Opening the window can queue events of its own. They are collected and thrown away so
        // that the queue holds just the two pushed below, in that order.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_Event event = c.event, later{};
        later.type = SDL_USEREVENT;
        SDL_PushEvent(&event);
        SDL_PushEvent(&later);
        input_state input{};
        uint64_t before = SDL_GetTicks64();
        EXPECT_FALSE(sdl_frame(nullptr, &input)) << c.name;
        // A paced frame could wait up to 16 ms, so staying below 10 ms shows that the quit skipped
        // the wait.
        EXPECT_LT(SDL_GetTicks64() - before, 10u) << c.name << ": no pacing delay";
        // Peeking counts the later event without removing it; a result of 1 means that sdl_frame
        // stopped reading the queue at the quit.
        EXPECT_EQ(SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_USEREVENT, SDL_USEREVENT), 1) << c.name;
        sdl_close();
    }
}

TEST_F(sdl_device_test, f11_and_alt_enter_toggle_fullscreen_on_every_key_down_repeats_included)
{
    ASSERT_EQ(sdl_open("toggle", 1, 0), 0);
    // The test has no window handle from sdl_open, so it looks for the window by trying the small
    // ids that SDL gives out.
    SDL_Window* shown = SDL_GetWindowFromID(1);
    for (uint32_t id = 1; !shown && id < 16; id++)
        shown = SDL_GetWindowFromID(id);
    ASSERT_NE(shown, nullptr);
    auto fullscreen = [&] { return (SDL_GetWindowFlags(shown) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; };
    struct key_case {
        SDL_Keycode key;
        uint16_t mod;
        uint8_t repeat;
        bool toggles;
    };
    // The rows run on one window and each starts in the mode the last one left, so the check
    // compares with the state just before the key. F11 toggles whatever the modifiers, while
    // Return needs either Alt key.
    const key_case cases[] = {
        {SDLK_F11, KMOD_NONE, 0, true},     {SDLK_F11, KMOD_NONE, 1, true},
        {SDLK_F11, KMOD_LSHIFT, 1, true},   {SDLK_RETURN, KMOD_LALT, 0, true},
        {SDLK_RETURN, KMOD_RALT, 1, true},  {SDLK_RETURN, KMOD_NONE, 0, false},
        {SDLK_RETURN, KMOD_CTRL, 0, false}, {SDLK_F10, KMOD_NONE, 0, false},
    };
    for (const key_case& c : cases) {
        bool was = fullscreen();
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = c.key;
        event.key.keysym.mod = c.mod;
        event.key.repeat = c.repeat;
        SDL_PushEvent(&event);
        input_state input{};
        EXPECT_TRUE(sdl_frame(nullptr, &input));
        EXPECT_EQ(fullscreen(), c.toggles ? !was : was) << c.key << " mod " << c.mod;
    }
    sdl_close();
}

}  // namespace
