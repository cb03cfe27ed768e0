/*
 * Checks that saved values survive interrupted writes, damaged files and a disk that refuses to
 * work. Each Preferences object stands for one run of the game: it reads the files when it is
 * created and writes them when told to, or at the end of a frame inside a game. The stores are
 * handed no disk, so a test must create its disk before the first store. The tests then alter the
 * disk between runs and look at what the next run reads.
 */
#include "engine/store/preferences.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// A disk that stops working after some steps. The write that fails leaves half of its contents.
class FailingDisk : public HeadlessHost {
 public:
  // The half-written file is put down through the base class, so that it costs no step of its own.
  bool write_file(const std::string& name, std::string_view contents) override {
    if (step_works()) return HeadlessHost::write_file(name, contents);
    HeadlessHost::write_file(name, contents.substr(0, contents.size() / 2));
    return false;
  }
  bool rename_file(const std::string& from, const std::string& to) override {
    return step_works() && HeadlessHost::rename_file(from, to);
  }

  static constexpr int plenty = 1000;
  int steps_left = plenty;

 private:
  // A failing call counts down too, so after the first failure all later steps fail until
  // steps_left is set again.
  bool step_works() { return steps_left-- > 0; }
};

/// Starts the game, changes two values together and closes it.
void play_and_save(int value) {
  Preferences store;
  store.set_int("coins", value);
  store.set_string("owned", std::to_string(value));
  store.save_changes();
}

int value_at_next_start() {
  const Preferences store;
  EXPECT_EQ(store.get_string("owned", "0"), std::to_string(store.get_int("coins")));
  return store.get_int("coins");
}

TEST(Store, SavesInterruptedAtAnyStepsLeaveTheOldOrTheNewValues) {
  constexpr int steps_of_a_save = 3;
  for (int first = 0; first <= steps_of_a_save; ++first) {
    for (int second = 0; second <= steps_of_a_save; ++second) {
      FailingDisk disk;
      play_and_save(1);
      play_and_save(2);
      // Only a save that gets all its three steps counts. With first = 3 and second = 1, the value
      // 3 is saved, 4 is lost and the next start must still read 3. A lost number is not used
      // again, so it would be recognised if it turned up later.
      int expected = 2, next = 3;
      for (const int steps : {first, second}) {
        disk.steps_left = steps;
        play_and_save(next);
        if (steps == steps_of_a_save) expected = next;
        ++next;
        disk.steps_left = FailingDisk::plenty;
        // The failed save may have warned; the start after it must recover without a warning.
        disk.warnings.clear();
        EXPECT_EQ(value_at_next_start(), expected) << first << ", " << second;
        EXPECT_TRUE(disk.warnings.empty());
      }
    }
  }
}

TEST(Store, AFileCutOrGarbledAnywhereIsSetAsideAndTheLastGoodCopyIsUsed) {
  HeadlessHost disk;
  play_and_save(1);
  play_and_save(2);
  const auto intact = disk.files;
  // Refers to the copy and not to disk.files, which is replaced in each round.
  const std::string& good = intact.at(SaveFile::name);
  for (size_t at = 0; at < good.size(); ++at) {
    std::string garbled = good;
    garbled[at] ^= 1;
    // Cuts the file to its first bytes, none at all in the first round, or flips one bit in it.
    for (const std::string& damaged : {good.substr(0, at), garbled}) {
      disk.files = intact;
      disk.files[SaveFile::name] = damaged;
      disk.files["progress.save.damaged-1"] = "from an earlier mishap";
      disk.warnings.clear();
      // The damaged file held 2, so 1 comes from the copy that the save before it left.
      EXPECT_EQ(value_at_next_start(), 1);
      play_and_save(3);
      EXPECT_EQ(value_at_next_start(), 3);
      EXPECT_EQ(disk.files["progress.save.damaged-1"], "from an earlier mishap");
      // The name ending in 1 is taken, so the next number is used and the earlier file stays
      // untouched.
      EXPECT_EQ(disk.files["progress.save.damaged-2"], damaged);
      EXPECT_EQ(disk.warnings.size(), 1u);
    }
  }
}

TEST(Store, ADamagedFileThatCannotBeMovedAtStartIsStillNotOverwritten) {
  FailingDisk disk;
  disk.files[SaveFile::name] = "garbage";
  disk.steps_left = 0;
  Preferences store;
  // The disk recovers only after the store has failed to move the damaged file. The save has to
  // make up for that before it writes.
  disk.steps_left = FailingDisk::plenty;
  store.set_int("coins", 1);
  store.save_changes();
  EXPECT_EQ(disk.files["progress.save.damaged-1"], "garbage");
}

TEST(Store, PlaysOnWithAnUnwritableDiskAndSaysSoOnce) {
  FailingDisk disk;
  disk.steps_left = 0;
  Preferences store;
  for (const int coins : {1, 2, 3}) {
    store.set_int("coins", coins);
    store.save_changes();
  }
  EXPECT_EQ(store.get_int("coins"), 3);
  EXPECT_EQ(disk.warnings.size(), 1u);
}

using StoreInAGame = EngineTest;

TEST_F(StoreInAGame, IsSavedAtTheEndOfAFrameThatChangedIt) {
  preferences().set_int("debt", -5);
  // An accented letter, a quote and a line break have to come back unchanged, while the lone byte
  // below is not valid UTF-8 and comes back as the replacement character.
  preferences().set_string("name", "Ren\u00e9e \"\n");
  preferences().set_string("bytes", "a\xff");
  EXPECT_TRUE(machine.files.empty());
  run_frames(1);

  const Preferences reloaded;
  EXPECT_EQ(reloaded.get_int("debt"), -5);
  EXPECT_EQ(reloaded.get_string("name"), "Ren\u00e9e \"\n");
  EXPECT_EQ(reloaded.get_string("bytes"), "a\ufffd");
  // A value of the other type counts as absent, so the fallback is returned.
  EXPECT_EQ(reloaded.get_int("name", 7), 7);
  EXPECT_EQ(reloaded.get_string("debt", "absent"), "absent");
}

TEST_F(StoreInAGame, SettingTheSameValueAgainWritesNothing) {
  preferences().set_int("coins", 5);
  run_frames(1);
  // With the file gone, even an identical write would show.
  machine.files.clear();
  preferences().set_int("coins", 5);
  run_frames(1);
  EXPECT_TRUE(machine.files.empty());
}

}  // namespace
}  // namespace engine
