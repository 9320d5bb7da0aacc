/*
 * Checks how a renderer name from the command line is parsed and how a graphics driver's
 * description is sorted into software or hardware rendering.
 */
#include "host/sdl/renderer_choice.h"

#include <gtest/gtest.h>

namespace halfstep {
namespace {

TEST(RendererChoice, ReadsTheNamesTheCommandLineTakes) {
  EXPECT_EQ(ParseRendererChoice("software"), RendererChoice::kSoftware);
  EXPECT_EQ(ParseRendererChoice("gpu"), RendererChoice::kGpu);
  EXPECT_EQ(ParseRendererChoice("auto"), RendererChoice::kAuto);
  // Names match by exact case, and an unknown or empty one gives no value instead of a default.
  EXPECT_EQ(ParseRendererChoice("GPU"), std::nullopt);
  EXPECT_EQ(ParseRendererChoice(""), std::nullopt);
}

TEST(RendererChoice, TellsRasterisersOnTheProcessorFromGraphicsProcessors) {
  for (const char* software :
       {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "GDI Generic",
        "Apple Software Renderer", "Google SwiftShader", "Mesa X11 swrast"}) {
    EXPECT_TRUE(IsSoftwareRasteriser(software)) << software;
  }
  // The first name mentions LLVM although it is a real graphics card, so that word alone must not
  // count as software. An empty name counts as hardware too.
  for (const char* hardware : {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)",
                               "Mesa Intel(R) UHD Graphics 620 (KBL GT2)",
                               "NVIDIA GeForce GTX 1060/PCIe/SSE2", "Apple M1", ""}) {
    EXPECT_FALSE(IsSoftwareRasteriser(hardware)) << hardware;
  }
}

}  // namespace
}  // namespace halfstep
