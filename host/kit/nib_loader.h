// Loading nibs: XML files that create a window or views with their controls and connect them to
// the nib's owner by outlet and action names.
//
// A nib is found as "<Name>.nib" in a bundle's Resources folder. Its format:
//
//   <nib owner="RettangoloViewController">          the owner class, checked against the owner
//     <view outlet="view" frame="0 0 260 120">       top-level objects: views or windows
//       <label frame="8 90 80 20" text="Quota"/>
//       <validating-text-field outlet="zHeight" action="zHeightChange:" unit-type="2"/>
//       <pop-up outlet="ancoraggio" action="aggancioChange:" selected="0">
//         <item title="Top left"/> ...
//       </pop-up>
//       <checkbox outlet="guidLineVisibleBtn" action="btnLineVisibleChange:" title="Guides"/>
//     </view>
//   </nib>
//
// Object kinds and the attributes each takes beyond the common ones:
//   window                 title; children are views of its content view
//   view                   children are subviews
//   box                    title; children go into its content view
//   custom-view            class: a view class the owner's table names (NibClass viewClasses)
//   label                  text (a text field the user cannot edit)
//   text-field             text, editable
//   validating-text-field  unit-type (0 count, 1 slope percent, 2 length, 3 angle)
//   button                 title, type (push, toggle, checkbox, radio), state
//   checkbox, radio        title, state (a button of that type)
//   pop-up                 selected; children <item title="..."/>
//   slider                 min, max, value
//   segmented-control      selected; children <segment label="..."/>
// Common attributes: outlet (the owner's outlet that receives the object), action (the selector
// the control sends, colon included, spelt exactly as the owner's table spells it), frame
// ("x y width height"), tag, enabled, hidden. Booleans are "true" or "false".
//
// Loading fails, with one log line naming the nib and the offending name, when the file is
// missing or not well-formed, when it names another owner class, an unknown kind, attribute,
// outlet, action or view class, an outlet that does not take the object's kind, an outlet
// connected twice, nests its objects more than 512 deep, or leaves a required outlet unconnected. A
// failed load leaves the owner as it was. On success the order is: objects created, outlets and
// actions connected, awakeFromNib on each created object in document order, then on the owner.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "host/kit/export.h"
#include "host/kit/nib_class.h"

namespace kit {

class Bundle;

// The path of "<name>.nib" in the bundle's resources, when the file is there.
PD_API std::optional<std::filesystem::path> pathForNib(std::string_view name, Bundle* bundle);

// Loads the nib `name` of `bundle` with `owner` as file's owner; the owner keeps the objects.
PD_API bool loadNibNamed(std::string_view name, Bundle* bundle, NibOwner& owner);
// The same from a nib file; the nib's name is the file's stem.
PD_API bool loadNibFile(const std::filesystem::path& path, NibOwner& owner);
// The same from XML text, with the name used in log lines.
PD_API bool loadNibText(std::string_view xml, std::string_view name, NibOwner& owner);

// Like loadNibText, but the created top-level objects go to the caller instead of the owner
// (a window controller whose nib has another owner keeps its own window).
PD_API bool instantiateNib(std::string_view xml, std::string_view name, NibOwner& owner,
                           std::vector<std::unique_ptr<Object>>& topLevelObjects);

}  // namespace kit
