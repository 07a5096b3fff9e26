// The enumerations shared across the engine. Those that cross into Python do so as integer
// codes: a member's code is its position, and `EnumInfo<E>` gives the enumeration's Python name
// and its member names in code order.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lodra {

enum class Dash : std::uint8_t { Solid, Dashed, Dotted };
enum class Marker : std::uint8_t { Circle, Square, Triangle, Diamond, Cross };
enum class Font : std::uint8_t { SourceSerif4, IbmPlexSans, Geist, Inter, JetBrainsMono };
enum class LegendStyle : std::uint8_t { Header, Direct, Chips, None };
enum class FillStyle : std::uint8_t { Solid, Gradient };
enum class GridLines : std::uint8_t { Horizontal, Vertical, Both, None };
enum class SvgText : std::uint8_t { Outlines, Editable };
enum class Share : std::uint8_t { None, Row, Col, All };
enum class LegendMode : std::uint8_t { Merged, PerPanel };
enum class LegendPosition : std::uint8_t { TopLeft, TopRight, Right, Bottom, Best };
enum class Align : std::uint8_t { Left, Center, Right };
enum class Step : std::uint8_t { Post, Pre, Mid };
// How x tick labels that would collide are made to fit: not at all (one line each, as given);
// broken into lines (at "\n", then at spaces, up to three); turned 45°, then 90°; broken into
// lines and turned if that is not enough; or turned by the axes' own angle. Every way but the
// first thins the labels as a last resort.
enum class TickLabelFit : std::uint8_t { OneLine, Wrap, Rotate, Auto, Angle };
// The weight of a built-in face, the weight half of a face index; never seen by Python.
enum class Weight : std::uint8_t { Regular, Semibold };

template <class E>
struct EnumInfo;

#define LODRA_ENUM_INFO(Type, python_name, ...)                             \
  template <>                                                               \
  struct EnumInfo<Type> {                                                   \
    static constexpr std::string_view name = python_name;                   \
    static constexpr auto members = std::to_array<std::string_view>({__VA_ARGS__}); \
  };

LODRA_ENUM_INFO(Dash, "Dash", "SOLID", "DASHED", "DOTTED")
LODRA_ENUM_INFO(Marker, "Marker", "CIRCLE", "SQUARE", "TRIANGLE", "DIAMOND", "CROSS")
LODRA_ENUM_INFO(Font, "Font", "SOURCE_SERIF_4", "IBM_PLEX_SANS", "GEIST", "INTER",
                "JETBRAINS_MONO")
LODRA_ENUM_INFO(LegendStyle, "LegendStyle", "HEADER", "DIRECT", "CHIPS", "NONE")
LODRA_ENUM_INFO(FillStyle, "FillStyle", "SOLID", "GRADIENT")
LODRA_ENUM_INFO(GridLines, "GridLines", "HORIZONTAL", "VERTICAL", "BOTH", "NONE")
LODRA_ENUM_INFO(SvgText, "SvgText", "OUTLINES", "EDITABLE")
LODRA_ENUM_INFO(Share, "Share", "NONE", "ROW", "COL", "ALL")
LODRA_ENUM_INFO(LegendMode, "Legend", "MERGED", "PER_PANEL")
LODRA_ENUM_INFO(LegendPosition, "LegendPosition", "TOP_LEFT", "TOP_RIGHT", "RIGHT", "BOTTOM",
                "BEST")
LODRA_ENUM_INFO(Align, "Align", "LEFT", "CENTER", "RIGHT")
LODRA_ENUM_INFO(Step, "Step", "POST", "PRE", "MID")

#undef LODRA_ENUM_INFO

// The member with this code, or nothing when the code is out of range.
template <class E>
constexpr std::optional<E> enum_from_code(std::int64_t code) {
  if (code < 0 || code >= static_cast<std::int64_t>(EnumInfo<E>::members.size())) return {};
  return static_cast<E>(code);
}

}  // namespace lodra
