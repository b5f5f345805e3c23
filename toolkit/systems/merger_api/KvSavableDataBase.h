// KvSavableDataBase: a base whose tiles outlive the run. Each change of a tile's object saves that
// tile's record; when the base starts it spawns the saved objects back onto their tiles before it
// computes its state. It reads and writes only through its two callbacks, which a saving component
// serves. It also carries out the fight: every placed object spawns its fighter.
#pragma once

#include "toolkit/shared/misc/KvGameSpecificEvents.h"
#include "toolkit/systems/merger_api/KvTile.h"
#include "toolkit/systems/merger_api/KvTilesBaseWithData.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class KvSavableDataBase
    : public KvTilesBaseWithData<std::optional<KvTile::SavableTileData>, KvTile::TileId,
                                 KvTile::SavableTileData>,
      public Korvane::Tools::Events::IKvEventListener<KvGameSpecificEvents::KvMergerSpecificEvents> {
public:
    using SavableTileData = KvTile::SavableTileData;
    using TileId = KvTile::TileId;
    using KvMergerSpecificEvents = KvGameSpecificEvents::KvMergerSpecificEvents;

    // (tile id, storage key) -> the tile's record, or none. With several subscribers every one is asked
    // and the last one's answer counts; a subscriber whose object is gone is skipped.
    class OnGetData {
    public:
        template <class T>
        void Add(T* object, std::optional<SavableTileData> (T::*member)(TileId, const std::string&)) {
            Slot slot;
            slot.owner = object;
            slot.object = object;
            std::memcpy(slot.key, &member, sizeof(member));
            slot.fn = [object, member](TileId tileId, const std::string& key) {
                return (object->*member)(tileId, key);
            };
            _slots.push_back(std::move(slot));
        }
        // Removes the most recent subscription of this object and member.
        template <class T>
        void Remove(T* object, std::optional<SavableTileData> (T::*member)(TileId, const std::string&)) {
            unsigned char key[sizeof(Slot::key)]{};
            std::memcpy(key, &member, sizeof(member));
            for (auto it = _slots.rbegin(); it != _slots.rend(); ++it) {
                if (it->object == object && std::memcmp(it->key, key, sizeof(key)) == 0) {
                    _slots.erase(std::next(it).base());
                    return;
                }
            }
        }
        [[nodiscard]] bool Empty() const { return _slots.empty(); }
        [[nodiscard]] std::optional<SavableTileData> Invoke(TileId tileId, const std::string& key) const;

    private:
        struct Slot {
            Engine::Ref<Engine::Object> owner;
            const void* object = nullptr;
            unsigned char key[2 * sizeof(void*)]{};
            std::function<std::optional<SavableTileData>(TileId, const std::string&)> fn;
        };
        std::vector<Slot> _slots;
    };
    // (storage key, record): writes a tile's record.
    using OnSetData = Engine::Event<const std::string&, const SavableTileData&>;

    OnGetData onGetData;
    OnSetData onSetData;

    using KvTilesBase::OnKvEvent;
    using KvTilesBase::SpawnBaseObject;

    // "{type} {number}" from the base's id, for example "Player 1".
    [[nodiscard]] std::string StorageKey() const;

    [[nodiscard]] std::optional<SavableTileData> GetData(TileId tileId) override;
    void SetData(SavableTileData data) override;
    // Deletes the base's stored records.
    void Reset() override;
    // Also puts the new object on the tile, which saves it.
    Engine::GameObject* SpawnBaseObject(int level, KvTile& tile) override;
    // The fight: every placed object spawns its fighter.
    void OnKvEvent(KvMergerSpecificEvents kvEvent) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Restores the saved objects, and stores the present state of every tile that has no record yet.
    // A record the data cannot restore is skipped with an error line.
    void Init();
};
