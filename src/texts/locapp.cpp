#include "texts/locapp.h"

namespace LocApp {

namespace {
constexpr texts::NamedText kTexts[] = {
    {"LocApp.Cancel", "Cancel"},
    {"LocApp.Save", "Save"},
    {"LocApp.Defaults", "Defaults"},
    {"LocApp.Revert", "Revert"},
};
constexpr texts::TextModule kModule{"LocApp", kTexts};
}  // namespace

const texts::TextModule& Module() { return kModule; }

std::string Cancel(std::string_view lang) { return kModule.Text(kModule.Row("Cancel"), lang); }
std::string Save(std::string_view lang) { return kModule.Text(kModule.Row("Save"), lang); }
std::string Defaults(std::string_view lang) { return kModule.Text(kModule.Row("Defaults"), lang); }
std::string Revert(std::string_view lang) { return kModule.Text(kModule.Row("Revert"), lang); }

}  // namespace LocApp
