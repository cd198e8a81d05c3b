// Control state in property lists: each control hands its state to one call, and a window can
// keep its controls in any property-list file without code of its own per control. The state
// is read from the control models, never from widgets.
#include <string>

#include "platform/kinds.h"
#include "plist/plistdict.h"

using plistkeys::Same;

namespace {

std::string ListKey(const platform::Control& control) { return control.Name() + "." + std::to_string(control.Index()); }

// A list box's text: the first cell of its selected row, empty when none is selected.
std::string ListBoxText(const platform::ListBox& box) {
  const int row = box.ListIndex();
  return row < 0 ? std::string() : box.Cell(row, 0);
}

// The range of a list that the list operations store: first, or 0 when first lies beyond the
// list (or before it); last, or the list's last index when last lies beyond it.
void ClampRange(const std::vector<std::string>& list, std::int32_t& first, std::int32_t& last) {
  const std::int32_t lastIndex = static_cast<std::int32_t>(list.size()) - 1;
  if (first > lastIndex || first < 0) first = 0;
  if (last > lastIndex) last = lastIndex;
}

}  // namespace

plistDict* plistDict::NewListEntry(const std::string& key, std::string_view selected) {
  if (Exists(key)) Remove(key);
  AddChild(key);
  plistDict& entry = child(key);
  entry.SetString("default", selected);
  if (!entry.AddArray("elements")) return nullptr;
  return &entry.child("elements");
}

void plistDict::SetListbox(const platform::ListBox& box) {
  plistDict* list = NewListEntry(ListKey(box), ListBoxText(box));
  if (!list) return;
  plistDict& elements = *list;
  const int columns = box.ColumnCount();
  for (int i = 0; i < box.ListCount(); ++i) {
    if (columns < 2) {
      elements.AppendString(box.Cell(i, 0));
      continue;
    }
    elements.AppendArray();
    plistDict& row = *elements.index(elements.indexOf);
    for (int j = 0; j < columns; ++j) row.AppendString(box.Cell(i, j));
  }
}

void plistDict::GetListbox(platform::ListBox& box, bool select) {
  const std::string key = ListKey(box);
  if (!Exists(key)) SetListbox(box);
  plistDict& entry = child(key);
  const std::string selected = entry.GetString("default", "");
  plistDict& elements = entry.child("elements");
  const int columns = box.ColumnCount();
  for (std::int32_t i = 0; i < elements.count(); ++i) {
    const std::string index = std::to_string(i);
    // Cells and the selection go to the row just added, which is the stored position when
    // the list box was empty.
    if (columns >= 2) {
      box.AddRow({""});
      const int added = box.ListCount() - 1;
      if (plistDict* cells = elements.index(i))
        for (std::int32_t j = 0; j < cells->count() && j < columns; ++j)
          box.SetCell(added, j, cells->GetString(std::to_string(j)));
      if (select && Same(box.Cell(added, 0), selected)) box.SetListIndex(added);
      continue;
    }
    const std::string text = elements.GetString(index);
    box.AddRow({text});
    if (select && Same(text, selected)) box.SetListIndex(box.ListCount() - 1);
  }
}

void plistDict::AppendListbox(const platform::ListBox& box) {
  if (CheckArray()) SetListbox(box);
}

void plistDict::SetPopup(const platform::PopupMenu& menu) {
  plistDict* elements = NewListEntry(ListKey(menu), menu.Text());
  if (!elements) return;
  for (int i = 0; i < menu.ListCount(); ++i) elements->AppendString(menu.List(i));
}

void plistDict::GetPopup(platform::PopupMenu& menu, bool select) {
  const std::string key = ListKey(menu);
  if (!Exists(key)) SetPopup(menu);
  plistDict& entry = child(key);
  const std::string selected = entry.GetString("default", "");
  plistDict& elements = entry.child("elements");
  for (std::int32_t i = 0; i < elements.count(); ++i) {
    const std::string text = elements.GetString(std::to_string(i));
    menu.AddRow(text);
    if (select && Same(text, selected)) menu.SetListIndex(menu.ListCount() - 1);
  }
}

void plistDict::AppendPopup(const platform::PopupMenu& menu) {
  if (CheckArray()) SetPopup(menu);
}

void plistDict::SetList(std::string_view key, const std::vector<std::string>& list, std::int32_t first,
                        std::int32_t last) {
  if (Exists(key)) Remove(key);
  ClampRange(list, first, last);
  if (!AddArray(key)) return;
  plistDict& array = child(key);
  for (std::int32_t i = first; i <= last; ++i) array.AppendString(list[static_cast<size_t>(i)]);
}

void plistDict::GetList(std::string_view key, std::vector<std::string>& list, std::int32_t flag) {
  std::vector<std::string> read;
  if (flag != 0) read.emplace_back();
  plistDict& array = child(key);
  for (std::int32_t i = 0; i < array.count(); ++i) read.push_back(array.GetString(std::to_string(i)));
  list = std::move(read);
}

void plistDict::AppendList(const std::vector<std::string>& list, std::int32_t first, std::int32_t last) {
  if (!CheckArray()) return;
  ClampRange(list, first, last);
  AppendArray();
  plistDict& element = *index(indexOf);
  for (std::int32_t i = first; i <= last; ++i) element.AppendString(list[static_cast<size_t>(i)]);
}

void plistDict::SetEditField(const platform::TextField& field) { SetString(field.Name(), field.Text()); }

void plistDict::GetEditField(platform::TextField& field) { field.SetText(GetString(field.Name(), field.Text())); }

void plistDict::SetTextField(const platform::TextField& field) { SetString(field.Name(), field.Text()); }

void plistDict::GetTextField(platform::TextField& field) { field.SetText(GetString(field.Name(), field.Text())); }

void plistDict::SetStaticText(const platform::Label& label) { SetString(label.Name(), label.Text()); }

void plistDict::GetStaticText(platform::Label& label) { label.SetText(GetString(label.Name(), label.Text())); }

void plistDict::SetCheckbox(const platform::CheckBox& box) { SetBoolean(box.Name(), box.Value()); }

void plistDict::GetCheckbox(platform::CheckBox& box) { box.SetValue(GetBoolean(box.Name(), box.Value())); }

void plistDict::SetRadio(const platform::RadioButton& button) { SetBoolean(button.Name(), button.Value()); }

void plistDict::GetRadio(platform::RadioButton& button) { button.SetValue(GetBoolean(button.Name(), button.Value())); }
