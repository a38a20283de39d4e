// The program in its window, as a player meets it: a real X server (Xvfb) with a window
// manager, SDL's own X11 video back end and its dummy audio driver. The tests look at the
// window's pixels, type on the keyboard and close the window, and keep every screenshot they
// judge in the build tree (tests/host/screens/).
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <thread>

#include "host/png_writer.h"
#include "tests/common/scratch.h"
#include "tests/host/child_process.h"
#include "tests/host/x_session.h"
#include "tests/video/png_read.h"

namespace {

namespace fs = std::filesystem;
using test_support::child_process;
using test_support::image;
using test_support::x_session;

const std::string title = "Duskwarden II - Tidebound Oath";

struct rect {
    int x, y, w, h;
    bool operator==(const rect&) const = default;
};

std::ostream& operator<<(std::ostream& out, const rect& r)
{
    return out << "{" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "}";
}

// The smallest rectangle that holds every pixel that is not black. The demo's picture has
// no black pixel on its border, so in a window this is where the picture lies.
rect picture_bounds(const image& shot)
{
    int left = shot.width, top = shot.height, right = -1, bottom = -1;
    for (int y = 0; y < shot.height; y++)
        for (int x = 0; x < shot.width; x++)
            if (shot.at(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {0, 0, 0, 0};
    return {left, top, right - left + 1, bottom - top + 1};
}

// The 320 x 224 picture read back from the window: the window pixel at the centre of each
// picture pixel inside the rectangle where the picture is shown.
std::vector<uint32_t> picture_in(const image& shot, const rect& where)
{
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 224; y++)
        for (int x = 0; x < 320; x++)
            pixels.push_back(
                shot.at(where.x + (2 * x + 1) * where.w / 640, where.y + (2 * y + 1) * where.h / 448));
    return pixels;
}

// The share of pixels in picture rows first..last (inclusive) that are the same in both.
double agreement(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int first = 0,
                 int last = 223)
{
    int same = 0;
    for (int i = first * 320; i < (last + 1) * 320; i++)
        same += (a[i] & 0xFFFFFF) == (b[i] & 0xFFFFFF);
    return same / double((last - first + 1) * 320);
}

bool wait_until(double seconds, const std::function<bool()>& done)
{
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// The picture row band of the demo's input line ("P1 UDLRABCD P2 ..."), fix row 4.
constexpr int input_line_first = 16, input_line_last = 23;

class game_window_test : public testing::Test {
protected:
    void SetUp() override
    {
        if (!romset_present(ROMSET_DIR))
            GTEST_SKIP() << "no demo ROM set in " ROMSET_DIR;
        scratch = scratch_dir("skelvane_window_");
        fs::create_directories(SCREEN_DIR);
        std::string why;
        if (!x.start((scratch / "").string(), &why))
            GTEST_SKIP() << "no X display for the window tests: " << why;
    }
    void TearDown() override
    {
        game.stop();
        if (!scratch.empty())
            fs::remove_all(scratch);
    }

    // Starts the game in a window and waits until it is shown. The settings of env come
    // before the defaults (the dummy audio driver) and so win over them.
    bool start_game(const std::vector<std::string>& more = {}, std::vector<std::string> env = {})
    {
        std::vector<std::string> args = {SKELVANE_PATH, "--rom-path", ROMSET_DIR};
        args.insert(args.end(), more.begin(), more.end());
        // The system libraries behind SDL (D-Bus, the GL driver it unloads again) leave
        // allocations that the leak checker cannot attribute; leaks are checked headless.
        std::string asan = "ASAN_OPTIONS=detect_leaks=0";
        if (const char* options = std::getenv("ASAN_OPTIONS"))
            asan += std::string(":") + options;
        env.insert(env.end(), {"DISPLAY=" + x.display_name(), "SDL_AUDIODRIVER=dummy", asan});
        EXPECT_TRUE(game.start(args, env, (scratch / "stderr.txt").string()));
        bool seen = x.wait_for_window(title, 30) != 0;
        EXPECT_TRUE(seen) << "no window titled \"" << title << "\"; " << game.err();
        return seen;
    }

    // The game's window as it is now: SDL replaces its first window by one that suits the
    // renderer, so the window is looked up again for every look at it.
    Window shown() { return x.wait_for_window(title, 10); }

    // The window's picture once the demo has drawn its full picture (from frame 17).
    image settled_capture(const rect& where)
    {
        image shot;
        wait_until(20, [&] {
            shot = x.capture(shown());
            return picture_bounds(shot) == where &&
                   agreement(picture_in(shot, where), reference("idle", "")) > 0.8;
        });
        return shot;
    }

    // The picture of a headless run's frame 300 with the buttons of script held throughout.
    const std::vector<uint32_t>& reference(const std::string& name, const std::string& script)
    {
        std::vector<uint32_t>& pixels = references[name];
        if (!pixels.empty())
            return pixels;
        std::string png = (scratch / (name + ".png")).string();
        std::vector<std::string> args = {SKELVANE_PATH, "--rom-path", ROMSET_DIR,     "--headless",
                                         "--frames",    "301",        "--screenshot", "300:" + png};
        if (!script.empty()) {
            std::ofstream((scratch / (name + ".txt")).string()) << "0-400 " << script << "\n";
            args.insert(args.end(), {"--input", (scratch / (name + ".txt")).string()});
        }
        test_support::run_result run =
            test_support::run_program(args, {}, (scratch / "reference.txt").string());
        EXPECT_EQ(run.status, 0) << run.err;
        pixels = png_pixels(decode(read_file(png)));
        EXPECT_EQ(pixels.size(), 320u * 224u);
        pixels.resize(320 * 224);
        return pixels;
    }

    // Keeps a screenshot as test output.
    static void keep(const image& shot, const std::string& name)
    {
        std::vector<uint32_t> argb(shot.pixels.size());
        for (size_t i = 0; i < argb.size(); i++)
            argb[i] = 0xFF000000u | shot.pixels[i];
        png_write((fs::path(SCREEN_DIR) / (name + ".png")).c_str(), argb.data(), shot.width, shot.height);
    }

    // Waits until the window has the size, then until it shows the picture at where; checks
    // both and keeps the screenshot under name.
    void expect_picture(int w, int h, const rect& where, const std::string& name)
    {
        int width = 0, height = 0;
        wait_until(10, [&] { return x.window_size(shown(), &width, &height) && width == w && height == h; });
        EXPECT_EQ(width, w) << name;
        EXPECT_EQ(height, h) << name;
        image shot = settled_capture(where);
        keep(shot, name);
        ASSERT_EQ(shot.width, w) << name;
        EXPECT_EQ(picture_bounds(shot), where) << name;
        // The demo's picture moves in places; the rest must be the reference's.
        EXPECT_GT(agreement(picture_in(shot, where), reference("idle", "")), 0.8) << name;
    }

    // Presses the key chord (all down, then all up in reverse order).
    void tap(const std::vector<unsigned long>& keys)
    {
        for (unsigned long key : keys)
            x.key(key, true);
        for (size_t i = keys.size(); i-- > 0;)
            x.key(keys[i], false);
    }

    int wait_for_exit()
    {
        int status = game.wait(20);
        EXPECT_EQ(game.err().find("error:"), std::string::npos) << game.err();
        return status;
    }

    fs::path scratch;
    x_session x;
    child_process game;
    std::map<std::string, std::vector<uint32_t>> references;
};

TEST_F(game_window_test, opens_with_the_games_title_at320_by224_times_the_scale)
{
    struct scale_case {
        std::vector<std::string> args;
        int w, h;
    };
    const scale_case cases[] = {{{"--scale", "1"}, 320, 224}, {{"--scale", "2"}, 640, 448}, {{}, 960, 672}};
    for (const scale_case& c : cases) {
        ASSERT_TRUE(start_game(c.args));
        expect_picture(c.w, c.h, {0, 0, c.w, c.h}, "scale_" + std::to_string(c.w / 320));
        x.focus(shown());
        tap({XK_Escape});
        EXPECT_EQ(wait_for_exit(), 0);
    }
}

TEST_F(game_window_test, the_picture_is_letterboxed_in_the_middle_of_any_window_size)
{
    struct size_case {
        int w, h;
        rect where;
    };
    const size_case cases[] = {
        {800, 600, {0, 20, 800, 560}},  {1280, 720, {125, 0, 1029, 720}}, {321, 224, {0, 0, 320, 224}},
        {500, 700, {0, 175, 500, 350}}, {640, 448, {0, 0, 640, 448}},
    };
    ASSERT_TRUE(start_game({"--scale", "2"}));
    for (const size_case& c : cases) {
        x.resize(shown(), c.w, c.h);
        expect_picture(c.w, c.h, c.where, "window_" + std::to_string(c.w) + "x" + std::to_string(c.h));
    }
}

TEST_F(game_window_test, held_keys_reach_the_game)
{
    ASSERT_TRUE(start_game({"--scale", "2"}));
    const rect where = {0, 0, 640, 448};
    settled_capture(where);
    x.focus(shown());

    // Held keys light their letters on the input line (F2: "TEST" on fix row 8) as the same
    // buttons held by an input script do, and go dark again when released. F2 comes first:
    // row 8 also shows where the ship is, which the arrow keys change.
    struct key_case {
        std::vector<unsigned long> keys;
        const char* script;
        int first_row, last_row;  // the picture rows that show them
        const char* name;
    };
    const key_case cases[] = {
        {{XK_F2}, "test", 48, 55, "keys_f2"},
        {{XK_Right, XK_z, XK_c, XK_1, XK_2, XK_5},
         "right+a+c+start+start2+coin",
         input_line_first,
         input_line_last,
         "keys_right_z_c_1_2_5"},
        {{XK_Up, XK_Left, XK_x, XK_v, XK_3, XK_6},
         "up+left+b+d+select+coin2",
         input_line_first,
         input_line_last,
         "keys_up_left_x_v_3_6"},
        {{XK_Down}, "down", input_line_first, input_line_last, "keys_down"},
    };
    const std::vector<uint32_t>& idle = reference("idle", "");
    for (const key_case& c : cases) {
        const std::vector<uint32_t>& held = reference(c.name, c.script);
        ASSERT_LT(agreement(held, idle, c.first_row, c.last_row), 0.99) << c.name;
        image shot;
        auto shows = [&](const std::vector<uint32_t>& expected) {
            return wait_until(10, [&] {
                shot = x.capture(shown());
                return agreement(picture_in(shot, where), expected, c.first_row, c.last_row) == 1.0;
            });
        };
        for (unsigned long key : c.keys)
            x.key(key, true);
        EXPECT_TRUE(shows(held)) << c.name;
        keep(shot, c.name);
        for (unsigned long key : c.keys)
            x.key(key, false);
        EXPECT_TRUE(shows(idle)) << c.name << " released";
    }
    tap({XK_Escape});
    EXPECT_EQ(wait_for_exit(), 0);
}

TEST_F(game_window_test, escape_and_closing_the_window_end_the_run_with_status0)
{
    for (bool by_escape : {true, false}) {
        ASSERT_TRUE(start_game({"--scale", "2"}));
        settled_capture({0, 0, 640, 448});
        if (by_escape) {
            x.focus(shown());
            tap({XK_Escape});
        } else {
            x.close(shown());
        }
        EXPECT_EQ(wait_for_exit(), 0) << (by_escape ? "Escape" : "close");
        EXPECT_NE(game.err().find("[exec] "), std::string::npos) << "no exit report:\n" << game.err();
    }
}

TEST_F(game_window_test, f11_and_alt_enter_toggle_desktop_fullscreen)
{
    const rect full_screen = {188, 0, 1543, 1080};
    const rect windowed = {0, 0, 640, 448};
    ASSERT_TRUE(start_game({"--scale", "2"}));
    settled_capture(windowed);
    x.focus(shown());
    struct toggle_case {
        std::vector<unsigned long> keys;
        int w, h;
        rect where;
        const char* name;
    };
    const toggle_case toggles[] = {
        {{XK_F11}, 1920, 1080, full_screen, "f11_fullscreen"},
        {{XK_F11}, 640, 448, windowed, "f11_windowed"},
        {{XK_Alt_L, XK_Return}, 1920, 1080, full_screen, "alt_enter_fullscreen"},
        {{XK_Alt_R, XK_Return}, 640, 448, windowed, "alt_enter_windowed"},
    };
    for (const toggle_case& t : toggles) {
        tap(t.keys);
        expect_picture(t.w, t.h, t.where, t.name);
    }
    // Return alone is no toggle.
    tap({XK_Return});
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    expect_picture(640, 448, windowed, "return_alone");
}

TEST_F(game_window_test, fullscreen_option_starts_in_desktop_fullscreen)
{
    ASSERT_TRUE(start_game({"--fullscreen"}));
    expect_picture(1920, 1080, {188, 0, 1543, 1080}, "fullscreen_option");
    x.focus(shown());
    tap({XK_F11});
    expect_picture(960, 672, {0, 0, 960, 672}, "fullscreen_option_f11");
}

TEST_F(game_window_test, the_sound_goes_to_the_audio_device_unless_muted)
{
    // SDL's disk driver plays into a file, at the device's pace; the WAV file of the same run
    // holds every sample the machine made. The demo starts its FM tune on frame 37.
    for (bool muted : {false, true}) {
        fs::path device = scratch / "device.raw", wav = scratch / "run.wav";
        std::vector<std::string> args = {"--scale", "1", "--frames", "150", "--wav", wav.string()};
        if (muted)
            args.push_back("--mute");
        ASSERT_TRUE(start_game(args, {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + device.string()}));
        EXPECT_EQ(wait_for_exit(), 0);
        std::vector<uint8_t> played = read_file(device.string()), made = read_file(wav.string());
        ASSERT_GT(made.size(), 44u + 150 * 900 * 4) << "a WAV file with the run's audio";
        made.erase(made.begin(), made.begin() + 44);
        // Ten 10 ms pieces of the tune's first 100 ms, as the machine made it: a loaded host may
        // let the device's queue run dry between frames, which breaks longer stretches up with
        // silence, but a piece heard whole shows the machine's samples reached the device.
        auto loud = std::find_if(made.begin(), made.end(), [](uint8_t b) { return b != 0; });
        ASSERT_LT(loud + 22220, made.end());
        loud = made.begin() + ((loud - made.begin()) & ~3);
        bool heard = false;
        for (int piece = 0; piece < 10 && !heard; piece++) {
            auto from = loud + piece * 2220;
            heard = std::search(played.begin(), played.end(), from, from + 2220) != played.end();
        }
        bool silent = std::all_of(played.begin(), played.end(), [](uint8_t b) { return b == 0; });
        EXPECT_GT(played.size(), 55555u * 4 / 2) << "the device played for over half a second";
        EXPECT_EQ(heard, !muted) << (muted ? "muted" : "not muted");
        EXPECT_EQ(silent, muted) << (muted ? "muted" : "not muted");
        fs::remove(device);
        fs::remove(wav);
    }
}

TEST_F(game_window_test, a_missing_sound_device_only_warns)
{
    ASSERT_TRUE(start_game({"--scale", "1", "--frames", "30"}, {"SDL_AUDIODRIVER=no_such_driver"}));
    EXPECT_EQ(wait_for_exit(), 0);
    std::string err = game.err();
    EXPECT_EQ(err.rfind("warning: no sound: ", 0), 0u) << err;
    EXPECT_NE(err.find("\n[skelvane] duskwd2: "), std::string::npos) << err;
}

TEST(windowless_run, a_window_that_cannot_be_opened_ends_the_start_up_with_the_sdl_error_and_status1)
{
    if (!fs::exists(fs::path(ROMSET_DIR) / "kb-q7.kb1"))
        GTEST_SKIP() << "no demo ROM set in " ROMSET_DIR;
    struct open_case {
        std::vector<std::string> args, env;
        const char* line;
    };
    const open_case cases[] = {
        {{}, {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=x11"}, "error: SDL_Init: "},
        {{"--scale", "52"}, {"SDL_VIDEODRIVER=dummy"}, "error: SDL_CreateWindow: "},
        {{"--scale", "2147483647"}, {"SDL_VIDEODRIVER=dummy"}, "error: SDL_CreateWindow: "},
    };
    std::string err_path = testing::TempDir() + "windowless_" + std::to_string(getpid()) + ".txt";
    for (const open_case& c : cases) {
        std::vector<std::string> args = {SKELVANE_PATH, "--rom-path", ROMSET_DIR, "--frames", "5"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        test_support::run_result run = test_support::run_program(args, c.env, err_path);
        EXPECT_EQ(run.status, 1) << c.line;
        // One line: SDL's own words after the prefix, nothing else (no start-up line).
        EXPECT_EQ(run.err.rfind(c.line, 0), 0u) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
    fs::remove(err_path);
}

}  // namespace
