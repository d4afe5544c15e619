// Sound (dom_bridge.h's vd_play_sound): the program's samples played once through the Web Audio
// API, cutting off the sound still playing. The audio context is made at the first sound, which
// follows the user's key or click, as browsers ask. A browser without Web Audio stays silent.

mergeInto(LibraryManager.library, {
  $VdSound: {
    context: null,
    playing: null,

    audioContext: function () {
      const S = VdSound;
      if (!S.context) {
        const AudioContext = window.AudioContext || window.webkitAudioContext;
        if (!AudioContext) {
          return null;
        }
        S.context = new AudioContext();
      }
      if (S.context.state === 'suspended') {
        S.context.resume().catch(function () {});
      }
      return S.context;
    },
  },

  vd_play_sound__deps: ['$VdSound'],
  vd_play_sound: function (samples, count, sampleRate) {
    const S = VdSound;
    const context = S.audioContext();
    if (!context || count <= 0) {
      return;
    }
    if (S.playing) {
      S.playing.stop();
      S.playing = null;
    }
    const buffer = context.createBuffer(1, count, sampleRate);
    buffer.copyToChannel(HEAPF32.slice(samples >> 2, (samples >> 2) + count), 0);
    const source = context.createBufferSource();
    source.buffer = buffer;
    source.connect(context.destination);
    source.onended = function () {
      if (S.playing === source) {
        S.playing = null;
      }
    };
    source.start();
    S.playing = source;
  },
});
