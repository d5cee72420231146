#pragma once

// OpenGL 3.3 core entry points. The desktop GL library exports them directly,
// so no loader is needed; only this header changes for a GLES 3 build.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
