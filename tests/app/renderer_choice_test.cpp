/*
 * Checks how the renderer is chosen from a requested kind and a GL driver name remembered on disk.
 * The tests write the remembered name through StoreGlRenderer, or straight into the file, then see
 * what ChooseRenderer and LoadGlRenderer make of it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/RendererChoice.h"
#include "support/scratch_dir.h"

using namespace app;

namespace {

TEST(RendererChoice, NamesASoftwareGlDriverAndNoGpuOne) {
    for (const char* soft :
         {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "Mesa swrast"})
        EXPECT_TRUE(IsSoftwareGl(soft)) << soft;
    // One GPU name here contains "LLVM", so that word alone must not count as software. An empty
    // name is not software either.
    for (const char* gpu :
         {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce GTX 1060/PCIe/SSE2",
          "AMD Radeon RX 580 (polaris10, LLVM 15.0.6, DRM 3.49)", ""})
        EXPECT_FALSE(IsSoftwareGl(gpu)) << gpu;
    EXPECT_EQ(ParseRendererKind("software"), RendererKind::Software);
    EXPECT_EQ(ParseRendererKind("gl"), RendererKind::Gl);
    EXPECT_EQ(ParseRendererKind("auto"), RendererKind::Auto);
    EXPECT_FALSE(ParseRendererKind("GL"));
    EXPECT_FALSE(ParseRendererKind(""));
}

// A start that finds a verdict kept for this display decides by it, without opening GL.
TEST(RendererChoice, AutoFollowsTheKeptVerdictForThisDisplayOnly) {
    ScratchDir dir;
    StoreGlRenderer(dir.Path(), DisplayKey(), "llvmpipe (LLVM 15.0.6, 256 bits)");
    EXPECT_TRUE(ChooseRenderer(RendererKind::Auto, dir.Path()).software);
    StoreGlRenderer(dir.Path(), DisplayKey(), "Mesa Intel(R) UHD Graphics 620");
    const RendererDecision gpu = ChooseRenderer(RendererKind::Auto, dir.Path());
    EXPECT_FALSE(gpu.software);
    EXPECT_NE(gpu.reason.find("UHD Graphics 620"), std::string::npos) << gpu.reason;
    // The kept name is a GPU at this point, so the explicit request has to win over it; the Gl
    // check below is the reverse, with a software name kept.
    EXPECT_TRUE(ChooseRenderer(RendererKind::Software, dir.Path()).software);
    StoreGlRenderer(dir.Path(), DisplayKey(), "llvmpipe");
    EXPECT_FALSE(ChooseRenderer(RendererKind::Gl, dir.Path()).software);
    EXPECT_FALSE(LoadGlRenderer(dir.Path(), DisplayKey() + "|another display"));
}

TEST(RendererChoice, ATornOversizedOrMisplacedVerdictIsNotBelieved) {
    ScratchDir dir;
    const std::string key = DisplayKey();
    const auto path = dir.Path() / "gl_renderer";
    auto write = [&](const std::string& text) {
        std::filesystem::remove_all(path);
        std::ofstream(path, std::ios::binary) << text;
    };
    // Without the closing newline the name may be incomplete, so even a readable "llvmpipe" is
    // refused.
    write(key + "\nllvmpipe");  // cut before its end
    EXPECT_FALSE(LoadGlRenderer(dir.Path(), key));
    // This text has its closing newline, so only its length can be the reason for refusal.
    write(key + "\n" + std::string(8000, 'x') + "\n");
    EXPECT_FALSE(LoadGlRenderer(dir.Path(), key));
    write(key + "\nllvmpipe\n");
    EXPECT_EQ(LoadGlRenderer(dir.Path(), key), "llvmpipe");
    std::filesystem::remove_all(path);
    // A directory with something in it stands where the file belongs, so it can neither be read as
    // text nor simply replaced by a file.
    std::filesystem::create_directories(path / "nested");
    EXPECT_FALSE(LoadGlRenderer(dir.Path(), key));
    // A verdict that cannot be written is only asked for again next time.
    StoreGlRenderer(dir.Path(), key, "llvmpipe");
    EXPECT_FALSE(LoadGlRenderer(dir.Path(), key));
}

}  // namespace
