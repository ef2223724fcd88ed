#pragma once
// The ranked rows both leaderboards keep under their scroll view: one Item component (a LeaderboardItem or a
// SingleLeaderboardItem) per record, on an object made from the board's row template.

#include <cstddef>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"

namespace leaderboard_rows {

// Destroys every row; afterwards there is no own row.
template <class Item>
void Destroy(std::vector<engine::Handle<Item>>& rows, engine::Handle<Item>& mine, int& mineIndex) {
  for (auto& row : rows) {
    if (Item* item = row.Get()) engine::Object::Destroy(item->GetGameObject());
  }
  rows.clear();
  mine = nullptr;
  mineIndex = 0;
}

// Adds a row per record of the leaderboard service, bound and filled, in list order, noting the own row and
// its index. A row whose object cannot be made is left out. place(index, item) answers the height of the row
// made for records[index].
template <class Item, class Record, class Place>
void Build(const engine::TemplateAsset& tmpl, engine::GameObject& parent, const std::vector<Record>& records,
           std::vector<engine::Handle<Item>>& rows, engine::Handle<Item>& mine, int& mineIndex, Place&& place) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    engine::InstantiateOptions options;
    options.parent = parent.GetTransform();
    engine::GameObject* object = engine::Instantiate(tmpl, options);
    if (!object) continue;
    auto* item = object->AddComponent<Item>();
    item->Bind();
    item->SetItemData(records[i]);
    if (records[i].m_IsMy) {
      mine = item;
      mineIndex = static_cast<int>(i);
    }
    object->GetTransform()->SetLocalPosition({0, place(i, *item), 0});
    object->GetTransform()->SetLocalScale({1, 1, 1});
    rows.push_back(item);
  }
}

}  // namespace leaderboard_rows
