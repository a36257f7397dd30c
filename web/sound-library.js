// Emscripten library (linked with --js-library): SDL's browser sound calls these page functions
// from inline JavaScript, which the linker cannot see, so they are named here; without them the
// game stops when it opens the sound device.
DEFAULT_LIBRARY_FUNCS_TO_INCLUDE.push('$autoResumeAudioContext', '$dynCall');
