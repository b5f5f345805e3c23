// Global listener settings, held by the runtime's audio system.
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

namespace Engine {

float AudioListener::Volume() {
    return Runtime::Current().Get<AudioSystem>().MasterVolume();
}
void AudioListener::SetVolume(float volume) {
    // The system clamps the value and refreshes its voices at once, so the backend hears the
    // change during this call.
    Runtime::Current().Get<AudioSystem>().SetMasterVolume(volume);
}
bool AudioListener::Pause() {
    return Runtime::Current().Get<AudioSystem>().ListenerPaused();
}
void AudioListener::SetPause(bool paused) {
    // Setting the state it already has does nothing, so repeated calls send no extra backend
    // events.
    Runtime::Current().Get<AudioSystem>().SetListenerPaused(paused);
}

} // namespace Engine
