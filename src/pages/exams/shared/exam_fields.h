#pragma once

// The exam name field refuses input beyond this many characters (UTF-16 units, as the field
// counts them).
inline constexpr int examTitleMaxLength = 80;
