/*
 * Checks a single step of the viewer without a real screen, keyboard or clock: which held key
 * wins, in what order the platform is called, and what is on the picture at each showing.
 * FakeServices logs the calls, plays back a queue of key states and copies the frame whenever it
 * is shown. ViewerStep changes the scene it is given, so the expected results come from a copy
 * turned separately or from a scene built afresh.
 */
#include "graphics/viewer_step.h"

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

namespace zyrak {
namespace {

using namespace viewer_scan;

// The table is indexed by scan code and starts zeroed, so keys not listed count as up.
KeyDownTable Held(std::initializer_list<uint8_t> scans) {
  KeyDownTable down{};
  for (uint8_t s : scans) down[s] = 1;
  return down;
}

TEST(PickViewerKey, PriorityOfHeldKeys) {
  struct Case {
    std::initializer_list<uint8_t> held;
    ViewerKey expected;
  };
  // Leave beats Right, then Left, Down and Up. The order inside a held list has no effect, because
  // Held() turns it into a table.
  const Case cases[] = {
      {{}, ViewerKey::None},
      {{30, 59, 71}, ViewerKey::None},  // A, F1, Home: not the viewer's keys
      {{kUp}, ViewerKey::Up},
      {{kDown, kUp}, ViewerKey::Down},
      {{kLeft, kDown}, ViewerKey::Left},
      {{kRight, kLeft}, ViewerKey::Right},
      {{kUp, kDown, kLeft, kRight}, ViewerKey::Right},
      {{kEsc}, ViewerKey::Leave},
      {{kEnter}, ViewerKey::Leave},
      {{kSpace, kUp}, ViewerKey::Leave},
      {{kRight, kEsc}, ViewerKey::Leave},
  };
  for (const Case& c : cases) {
    std::string held;
    for (uint8_t s : c.held) held += std::to_string(s) + " ";
    SCOPED_TRACE(held);
    EXPECT_EQ(PickViewerKey(Held(c.held)), c.expected);
  }
}

// Records what the step asks of the platform, in order, with the picture at
// every showing.
class FakeServices : public ViewerServices {
 public:
  // The frame is kept by reference: it must outlive this object and be the one passed to
  // ViewerStep, or the recorded pictures mean nothing. The queue needs at least one table, as
  // PollKeys takes its front.
  FakeServices(const FrameBuffer& frame, std::deque<KeyDownTable> polls)
      : frame_(frame), polls_(std::move(polls)) {}

  void ShowPicture() override {
    events.push_back("show");
    shown.push_back(frame_.picture());
  }
  const KeyDownTable& PollKeys() override {
    events.push_back("poll");
    // Moves on before reading, so the first of several tables is never returned. The last one
    // stays and repeats, like a key kept down.
    if (polls_.size() > 1) polls_.pop_front();
    return polls_.front();
  }
  void ResetTicks() override { events.push_back("reset"); }
  void WaitTicks(uint16_t ticks) override { events.push_back("wait " + std::to_string(ticks)); }

  std::vector<std::string> events;
  std::vector<Picture> shown;

 private:
  const FrameBuffer& frame_;
  std::deque<KeyDownTable> polls_;  // the front is the current state
};

Scene3D FittedScene() {
  Scene3D scene;
  OpenScene(scene);
  AddSceneVector(1, 2, 3, 14, scene);
  FitScene(scene);
  return scene;
}

Picture Drawn(const Scene3D& scene) {
  FrameBuffer frame;
  DrawScene(frame, scene);
  return frame.picture();
}

TEST(ViewerStep, WaitsForAKeyThenErasesTurnsAndDraws) {
  Scene3D scene = FittedScene();
  const Scene3D unturned = scene;
  Scene3D turned = scene;
  RotateAboutY(5, turned);

  FrameBuffer frame;
  // Four tables give three polls: two empty ones, then Right with Left, where Right wins and turns
  // the scene by 5 about y.
  FakeServices services(frame, {{}, {}, {}, Held({kRight, kLeft})});
  EXPECT_FALSE(ViewerStep(scene, frame, services));
  EXPECT_EQ(services.events,
            (std::vector<std::string>{"show", "poll", "poll", "poll", "reset", "show", "wait 50"}));
  ASSERT_EQ(services.shown.size(), 2u);
  // The frame began empty, so this matches only if the step draws the scene before its first
  // showing.
  EXPECT_EQ(services.shown[0].pixels, Drawn(unturned).pixels);
  // Nothing of the picture before the turn is left.
  EXPECT_EQ(services.shown[1].pixels, Drawn(turned).pixels);
  EXPECT_EQ(scene.segments[3].to.x, turned.segments[3].to.x);
}

TEST(ViewerStep, EachArrowTurnsItsWay) {
  struct Case {
    uint8_t scan;
    bool aboutX;
    int degrees;
  };
  const Case cases[] = {{kUp, true, 5}, {kDown, true, -5}, {kRight, false, 5}, {kLeft, false, -5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.scan));
    Scene3D scene = FittedScene();
    Scene3D expected = scene;
    c.aboutX ? RotateAboutX(c.degrees, expected) : RotateAboutY(c.degrees, expected);
    FrameBuffer frame;
    // A lone table is never dropped, so the key is already down at the first poll.
    FakeServices services(frame, {Held({c.scan})});
    EXPECT_FALSE(ViewerStep(scene, frame, services));
    for (int n = 0; n < scene.count; ++n) {
      // Exact equality holds because both scenes take the same turn from identical coordinates.
      EXPECT_EQ(scene.segments[n].to.x, expected.segments[n].to.x);
      EXPECT_EQ(scene.segments[n].to.y, expected.segments[n].to.y);
      EXPECT_EQ(scene.segments[n].to.z, expected.segments[n].to.z);
    }
  }
}

TEST(ViewerStep, LeaveStillRedrawsAndWaitsOutTheStep) {
  Scene3D scene = FittedScene();
  const Picture before = Drawn(scene);
  FrameBuffer frame;
  // Up is held as well, to show that leaving suppresses the turn: the second picture and the
  // coordinates stay as they were.
  FakeServices services(frame, {Held({kEsc, kUp})});
  EXPECT_TRUE(ViewerStep(scene, frame, services));
  EXPECT_EQ(services.events, (std::vector<std::string>{"show", "poll", "reset", "show", "wait 50"}));
  EXPECT_EQ(services.shown[1].pixels, before.pixels);
  EXPECT_EQ(scene.segments[3].to.x, FittedScene().segments[3].to.x);
}

}  // namespace
}  // namespace zyrak
