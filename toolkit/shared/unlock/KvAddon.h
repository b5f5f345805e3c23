// KvAddon: the plain record of one unlockable item: identifier, icon, price in points, ads still to
// watch, and its locked and selected flags. It has no behaviour; character addons derive from it.
#pragma once

#include "engine/data/JsonField.h"

#include <string>
#include <tuple>
#include <utility>

class KvAddon {
public:
    KvAddon() = default;
    KvAddon(int id, std::string icon, int cost, int adCountToUnlock, bool isLocked, bool isSelected)
        : _id(id), _icon(std::move(icon)), _cost(cost), _adCountToUnlock(adCountToUnlock),
          _isLocked(isLocked), _isSelected(isSelected) {}

    [[nodiscard]] int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    // The sprite's name.
    [[nodiscard]] const std::string& Icon() const { return _icon; }
    void SetIcon(std::string icon) { _icon = std::move(icon); }
    [[nodiscard]] int Cost() const { return _cost; }
    void SetCost(int cost) { _cost = cost; }
    [[nodiscard]] int AdCountToUnlock() const { return _adCountToUnlock; }
    void SetAdCountToUnlock(int count) { _adCountToUnlock = count; }
    [[nodiscard]] bool IsLocked() const { return _isLocked; }
    void SetIsLocked(bool locked) { _isLocked = locked; }
    [[nodiscard]] bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool selected) { _isSelected = selected; }

protected:
    int _id = 0;
    std::string _icon;
    int _cost = 0;
    int _adCountToUnlock = 0;
    bool _isLocked = false;
    bool _isSelected = false;

public:
    static constexpr auto Fields =
        std::tuple{Engine::JsonField{"Id", &KvAddon::_id},
                   Engine::JsonField{"Icon", &KvAddon::_icon},
                   Engine::JsonField{"Cost", &KvAddon::_cost},
                   Engine::JsonField{"AdCountToUnlock", &KvAddon::_adCountToUnlock},
                   Engine::JsonField{"IsLocked", &KvAddon::_isLocked},
                   Engine::JsonField{"IsSelected", &KvAddon::_isSelected}};
};
