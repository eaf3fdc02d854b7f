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
inline constexpr Name attachOptions = "ATTACH_OPTIONS_WINDOW";
inline constexpr Name relativeOptions = "REL_OPTIONS_WINDOW";
inline constexpr Name dimensionOptions = "DIM_OPTIONS_WINDOW";
inline constexpr Name constraintNameField = "STRING_ID_FIELD";
inline constexpr Name unitField = "UOM_STRING";
inline constexpr Name offsetField = "ATTACH_OFFSET_FIELD";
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
