#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest.h>

#include "AudioDevice.h"

// Each test runs with the audio open and its current directory a fresh
// temporary folder that holds the game's nine sound files, all short.
class PlayFolderTest : public ::testing::Test {
protected:
    static constexpr std::chrono::milliseconds EffectLength{20};
    static constexpr std::chrono::milliseconds TrackLength{2000};

    void SetUp() override;
    void TearDown() override;

    QString PathOf(const char* file) const { return QDir(folder_.path()).filePath(QString::fromLatin1(file)); }

    QTemporaryDir folder_;
    QString previous_ = QDir::currentPath();
    orbidan::sound::AudioDevice audio_;
};
