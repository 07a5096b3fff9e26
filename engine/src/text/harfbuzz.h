// Owning handles for the HarfBuzz objects the text code keeps.
#pragma once

#include <hb.h>

#include "base/c_handle.h"

namespace lodra::text {

using HbBlob = CHandle<hb_blob_t, hb_blob_destroy>;
using HbFace = CHandle<hb_face_t, hb_face_destroy>;
using HbFont = CHandle<hb_font_t, hb_font_destroy>;
using HbBuffer = CHandle<hb_buffer_t, hb_buffer_destroy>;

}  // namespace lodra::text
