// The sound plugin: plays the bundle's sound files (WAVE, integer PCM) on the default audio
// output with Qt Multimedia. The files are read here, on the window's thread, and each play is
// an audio sink of its own that goes when its sound has played. Nothing runs on a thread of
// Qt's sample cache, whose loads still under way when the program quits kept it from exiting.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QObject>
#include <QPointer>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/wavesound.h"
#include "qt/plugins.h"

namespace {

struct Sound {
  QAudioFormat format;
  QByteArray samples;
};

// The file is read by the bytes of its name, as the program keeps it.
std::optional<Sound> ReadSound(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto wave = platform::ReadWaveSound(bytes);
  if (!wave) return std::nullopt;
  Sound sound;
  sound.format.setChannelCount(wave->channels);
  sound.format.setSampleRate(wave->sampleRate);
  sound.format.setSampleFormat(wave->bitsPerSample == 8    ? QAudioFormat::UInt8
                               : wave->bitsPerSample == 16 ? QAudioFormat::Int16
                                                           : QAudioFormat::Int32);
  sound.samples = QByteArray(wave->samples.data(), static_cast<qsizetype>(wave->samples.size()));
  return sound;
}

class SinkPlayer : public qtui::SoundPlayer {
public:
  // The sounds still playing stop with the player, which the program destroys while Qt
  // Multimedia still runs.
  ~SinkPlayer() override {
    for (const QPointer<QAudioSink>& sink : playing_)
      if (sink) {
        sink->stop();
        delete sink;
      }
  }

  // A file is read once and kept, so that repeated plays start at once; one that cannot be read
  // or played plays nothing.
  void Play(const std::filesystem::path& file) override {
    auto found = sounds_.find(file);
    if (found == sounds_.end()) found = sounds_.emplace(file, ReadSound(file)).first;
    const std::optional<Sound>& sound = found->second;
    if (!sound) return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(sound->format)) return;
    std::erase_if(playing_, [](const QPointer<QAudioSink>& sink) { return sink.isNull(); });
    auto* sink = new QAudioSink(device, sound->format);
    auto* buffer = new QBuffer(sink);
    buffer->setData(sound->samples);
    buffer->open(QIODevice::ReadOnly);
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
      if (state == QAudio::IdleState || state == QAudio::StoppedState) sink->deleteLater();
    });
    playing_.emplace_back(sink);
    sink->start(buffer);
  }

private:
  std::map<std::filesystem::path, std::optional<Sound>> sounds_;
  std::vector<QPointer<QAudioSink>> playing_;
};

class CorvexSoundPlugin : public QObject, public qtui::SoundPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.orvantek.corvex.SoundPlugin/2")
  Q_INTERFACES(qtui::SoundPlugin)
public:
  std::unique_ptr<qtui::SoundPlayer> CreatePlayer() override { return std::make_unique<SinkPlayer>(); }
};

}  // namespace

#include "soundplugin.moc"
