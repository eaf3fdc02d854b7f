/*
 * Ties the code of the geometry, message and hierarchy editors to their windows in the resource
 * file, through one constant for each name. The constants are plain pointers, so `==` on them
 * compares addresses and not texts. A text here and its counterpart in the resource file have to
 * change together, whereas a constant can be renamed in the code alone.
 */
#pragma once

#include "foundation/text/ichar.hpp"

/// What the editors' windows are called in the resource file, and their children.
namespace qel::designer::names {

using Name = const QelIChar*;

// The geometry editor
inline constexpr Name geometryEditor = "GeometryEditor";
inline constexpr Name geometryVisualizer = "GEOMETRY_VISUALIZER";
inline constexpr Name objectList = "OBJECT_LIST";
inline constexpr Name constraintList = "CONSTRAINT_LIST";
inline constexpr Name optionsContainer = "OPTIONS_CONTAINER";
// The texts of these three windows begin with ATTACH, REL and DIM, and most of the fields and
// options below repeat one of these prefixes.
inline constexpr Name attachOptions = "ATTACH_OPTIONS_WINDOW";
inline constexpr Name relativeOptions = "REL_OPTIONS_WINDOW";
inline constexpr Name dimensionOptions = "DIM_OPTIONS_WINDOW";
// `stringIdField` of the message editor has the same text, so the text alone does not tell the two
// apart; what matters is the window in which it is looked up.
inline constexpr Name constraintNameField = "STRING_ID_FIELD";
inline constexpr Name unitField = "UOM_STRING";
inline constexpr Name offsetField = "ATTACH_OFFSET_FIELD";
// The constant says percent where the text says ratio, so a search for one word does not find the
// other.
inline constexpr Name percentField = "REL_RATIO_FIELD";
inline constexpr Name maximumField = "DIM_MAX_FIELD";
inline constexpr Name minimumField = "DIM_MIN_FIELD";
inline constexpr Name referenceCombo = "ATTACH_REFERENCE_COMBO";
inline constexpr Name attachStretch = "ATTACH_STRETCH_OPTION";
inline constexpr Name attachOpposite = "ATTACH_OPPOSITE_OPTION";
inline constexpr Name relativeStretch = "REL_STRETCH_OPTION";
inline constexpr Name relativeOpposite = "REL_OPPOSITE_OPTION";
inline constexpr Name relativeCenter = "REL_CENTER_OPTION";
inline constexpr Name editorHelpLine = "HELP_FIELD";

} // namespace qel::designer::names

namespace qel::designer::names {

// The message editor
inline constexpr Name languageEditor = "QelLanguageEditor";
inline constexpr Name messageTree = "MESSAGE_TREE";
inline constexpr Name stringIdField = "STRING_ID_FIELD";
inline constexpr Name numberIdField = "NUMBER_ID_FIELD";
inline constexpr Name textField = "TEXT_FIELD";
inline constexpr Name hotKeyCharField = "HOT_KEY_CHAR_FIELD";
inline constexpr Name hotKeyIndexField = "HOT_KEY_INDEX_FIELD";
inline constexpr Name referenceSelect = "REF_LANGUAGE_SELECT";
// This text has REFERENCE in full where its neighbours have REF. It cannot be evened out here
// without the resource file.
inline constexpr Name referenceText = "REFERENCE_TEXT";
inline constexpr Name referenceChar = "REF_CHAR";
inline constexpr Name referenceIndex = "REF_INDEX";
inline constexpr Name acceptButton = "ACCEPT_BUTTON";
inline constexpr Name deleteButton = "DELETE_BUTTON";
inline constexpr Name moreButton = "MORE_BUTTON";
inline constexpr Name newButton = "NEW_BUTTON";
inline constexpr Name nextButton = "NEXT_BUTTON";
inline constexpr Name previousButton = "PREV_BUTTON";
inline constexpr Name undoMessageButton = "UNDO_BUTTON";
inline constexpr Name languageOrderButton = "LANG_SORT_RBUTTON";
inline constexpr Name messageOrderButton = "MSG_SORT_RBUTTON";
// Nothing in this text recalls the constant, so look for both when tracing its use.
inline constexpr Name referenceArea = "DUMMY_CWINDOW";
inline constexpr Name languagesButton = "LANGUAGES_BUTTON";

// Its dialog of languages
inline constexpr Name languageDialog = "LanguageDialog";
inline constexpr Name languageList = "LANGUAGE_LIST";
inline constexpr Name languageNameField = "NAME_FIELD";

} // namespace qel::designer::names

namespace qel::designer::names {

// The hierarchy editor
inline constexpr Name hierarchyEditor = "QelHierarchyEditor";
// The texts of this editor's children are in mixed case, unlike those of the other two.
inline constexpr Name hierarchyTree = "TreeList";
inline constexpr Name addChildButton = "AddButton";
inline constexpr Name deleteChildButton = "DeleteButton";

} // namespace qel::designer::names
