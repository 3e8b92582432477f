// The decoder behind BrowserRenderer::pictureFromBytes: downloaded pictures are PNG only (their
// chunks are walked before they get here), so the other formats stay out of the wasm.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#include <stb_image.h>
