// Runs one vector calculator through the harness, with drawing hooks that
// record what they were given and show a picture until a key is pressed.
#pragma once

#include <string>
#include <vector>

#include "screen_test.h"
#include "vectors/vector_drawings.h"

namespace zyrak::test {

using Screen = void (*)(Program&);

// What the drawing hooks were called with, one entry a drawing.
struct Drawings {
  std::vector<std::vector<PlotVector>> plane;
  std::vector<std::vector<SceneVector>> space;
};

inline void InstallRecordingHooks(Program& program, Drawings& drawings) {
  auto showUntilKey = [](Program& p) {
    Picture picture(8, 8);
    picture.at(1, 1) = Yellow;
    p.console.backend().ShowPicture(picture);
    p.console.ReadKeyWhole();
    p.console.backend().LeavePicture();
  };
  VectorDrawings& hooks = program.State<VectorDrawings>();
  hooks.plane = [&drawings, showUntilKey](Program& p, const std::vector<PlotVector>& v) {
    drawings.plane.push_back(v);
    showUntilKey(p);
  };
  hooks.space = [&drawings, showUntilKey](Program& p, const std::vector<SceneVector>& v) {
    drawings.space.push_back(v);
    showUntilKey(p);
  };
}

struct VectorScreen {
  VectorScreen(Screen screen, Language language = Language::English)
      : t(
            [this, screen](Program& p) {
              InstallRecordingHooks(p, drawings);
              screen(p);
            },
            language) {}
  Drawings drawings;  // declared first: the body's thread uses it
  ScreenTest t;
};

// "1<enter>2<enter>..." for the numbers given.
inline std::string Numbers(std::initializer_list<const char*> numbers) {
  std::string keys;
  for (const char* n : numbers) keys += std::string(n) + "<enter>";
  return keys;
}

}  // namespace zyrak::test
