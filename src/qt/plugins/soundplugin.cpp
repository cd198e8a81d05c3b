// The sound plugin: plays the bundle's sound files with Qt Multimedia.
#include <QHash>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>

#include "qt/plugins.h"

namespace {

class EffectPlayer : public qtui::SoundPlayer {
public:
  // The effects go with the player, which the program destroys while Qt Multimedia still runs.
  ~EffectPlayer() override { qDeleteAll(effects_); }

  // One effect per file, loaded once and kept, so that repeated plays start at once.
  void Play(const QString& file) override {
    QSoundEffect*& effect = effects_[file];
    if (!effect) {
      effect = new QSoundEffect;
      effect->setSource(QUrl::fromLocalFile(file));
    }
    effect->play();
  }

private:
  QHash<QString, QSoundEffect*> effects_;
};

class CorvexSoundPlugin : public QObject, public qtui::SoundPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.orvantek.corvex.SoundPlugin/1")
  Q_INTERFACES(qtui::SoundPlugin)
public:
  std::unique_ptr<qtui::SoundPlayer> CreatePlayer() override { return std::make_unique<EffectPlayer>(); }
};

}  // namespace

#include "soundplugin.moc"
