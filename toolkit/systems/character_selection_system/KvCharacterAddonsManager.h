// KvCharacterAddonsManager: decides which addon objects a character model shows. In selected mode the
// model wears what its character wears once selected; in preview mode (listenCharacterManagerEvents)
// it shows the selection screen's preview: the previewed character's worn addons with the addon being
// tried on in its kind. Each kind goes to its handler, in a fixed order that settles the hat before
// the hair, whose shape follows the hat: full under a hat with Id 0 (or no hat), half otherwise.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonsManagerEvent.h"
#include "toolkit/systems/character_selection_system/KvCharacterBackPackHandler.h"
#include "toolkit/systems/character_selection_system/KvCharacterEyeBrowsHandler.h"
#include "toolkit/systems/character_selection_system/KvCharacterGlassesHandler.h"
#include "toolkit/systems/character_selection_system/KvCharacterGlovesHandler.h"
#include "toolkit/systems/character_selection_system/KvCharacterHairsHandler.h"
#include "toolkit/systems/character_selection_system/KvCharacterHatsHandler.h"
#include "toolkit/systems/character_selection_system/KvCharacterLegsHandler.h"
#include "toolkit/systems/character_selection_system/KvCharacterManagerEvent.h"
#include "toolkit/systems/character_selection_system/KvCharacterShoesHandler.h"
#include "toolkit/systems/character_selection_system/KvCharacterTorsoHandler.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"

#include <array>
#include <memory>

class KvCharacterDataSo;

class KvCharacterAddonsManager
    : public Engine::Behaviour,
      public Korvane::Tools::Events::IKvEventListener<KvCharacterAddonsManagerEvent>,
      public Korvane::Tools::Events::IKvEventListener<KvCharacterManagerEvent> {
public:
    // The order every refresh walks: the hair comes last, after the hat it depends on.
    static constexpr std::array<KvCharacterAddonsType, 9> KindOrder{
        KvCharacterAddonsType::Glasses,  KvCharacterAddonsType::Gloves,   KvCharacterAddonsType::Hat,
        KvCharacterAddonsType::Legs,     KvCharacterAddonsType::Shoes,    KvCharacterAddonsType::Torso,
        KvCharacterAddonsType::BackPack, KvCharacterAddonsType::EyeBrows, KvCharacterAddonsType::Hair};

    // Editor-set.
    std::shared_ptr<KvCharacterDataSo> CharacterData;
    bool autoReplaceAssetsWithIds = true;
    KvCharacterHairsHandler hairHandler;
    KvCharacterEyeBrowsHandler eyeBrowsHandler;
    KvCharacterHatsHandler hatsHandler;
    KvCharacterGlassesHandler glassesHandler;
    KvCharacterBackPackHandler backPackHandler;
    KvCharacterGlovesHandler glovesHandler;
    KvCharacterTorsoHandler torsoHandler;
    KvCharacterLegsHandler legsHandler;
    KvCharacterShoesHandler shoesHandler;
    bool listenCharacterManagerEvents = false;

    void EnableHolder(KvCharacterAddonsType addonType);
    void DisableHolder(KvCharacterAddonsType addonType);

    void OnKvEvent(KvCharacterAddonsManagerEvent kvEvent) override;
    void OnKvEvent(KvCharacterManagerEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using CharacterPtr = std::shared_ptr<KvCharacterDataSo>;
    using AddonPtr = std::shared_ptr<KvCharacterAddonSo>;

    [[nodiscard]] KvCharacterAddonHandler* HandlerOf(KvCharacterAddonsType addonType);
    // Full hair under a hat with Id 0, and with no hat at all.
    [[nodiscard]] static bool FullHairUnder(const AddonPtr& hat);

    void RefreshSelectedData();
    void RefreshLoadedCharacterData();
    void RefreshLoadedData();
    void LoadSelectedAddon(KvCharacterAddonsType addonType, KvCharacterAddonHandler& handler);
    void LoadLoadedCharacterSelectedAddons(KvCharacterAddonsType addonType, KvCharacterAddonHandler& handler,
                                           const CharacterPtr& loaded);
    void LoadAddon(KvCharacterAddonsType addonType, KvCharacterAddonHandler& handler,
                   const CharacterPtr& loaded, const AddonPtr& loadedAddon);
    void ReplaceAssetsWithPlayerData();

    bool _assetsReplaced = false;
};
