#pragma once
// The one call that goes back into the game scene's root by name: a dying boss asks the scene to
// put the chapter's own track back on. The root implements it; callers find it on the current
// scene with a capability check and skip it when the scene lacks it.

namespace game {

class MusicSync {
public:
    virtual ~MusicSync() = default;
    /// Plays the track of the current chapter (or of the escape run) again.
    virtual void _sync_music() = 0;
};

} // namespace game
