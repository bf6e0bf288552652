/*
 * Records the game's sound by making a recording the output of the audio system.
 */
#include "apps/playtest/playtest.h"
#include "engine/audio/audio_system.h"

PLAY_COMMAND("record") {
    std::unique_ptr<AudioOutput> recording = AudioOutput::OpenRecording(words.Text(0));
    if (!recording) Playtest::Fail("cannot record to " + words.Text(0));
    AudioSystem::Current->SetOutput(std::move(recording));
}
