// Saving and loading as the player does it: the late-game sample park loaded into the running game (the file
// read whole, the main screen rebuilt) and saved back into a slot (the file synced to disk and renamed).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "frontends/replay/replay.h"
#include "save/park_loading.h"
#include "screens/save_menu_screen.h"
#include "ui/park_loading_view.h"

using namespace mirandel;

namespace {

const std::string kPark = std::string(MIRANDEL_SOURCE_DIR) + "/assets/DATA/Z5.DAT";

// The slots are written into a folder of their own, made current for the run.
class ScratchFolder {
  public:
    ScratchFolder() {
        old_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "mirandel-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
        dir_ = pattern;
        std::filesystem::current_path(dir_);
    }
    ~ScratchFolder() {
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
    }

  private:
    std::filesystem::path old_, dir_;
};

}  // namespace

static void loadParkIntoGame(benchmark::State& state) {
    ReplaySession session;
    session.start();
    Game& g = session.game();
    for (auto _ : state) {
        benchmark::DoNotOptimize(loadParkFile(g.s, *g.pf.random, kPark));
        drawLoadedPark(g);
    }
}
BENCHMARK(loadParkIntoGame)->Unit(benchmark::kMicrosecond);

static void saveParkToSlot(benchmark::State& state) {
    ScratchFolder folder;
    ReplaySession session;
    session.start();
    Game& g = session.game();
    loadParkFile(g.s, *g.pf.random, kPark);
    for (auto _ : state) saveSlot(g, 0);
}
BENCHMARK(saveParkToSlot)->Unit(benchmark::kMicrosecond);
