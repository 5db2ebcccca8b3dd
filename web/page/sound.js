// The PC speaker as a square wave, once the player's first key allows sound.
let audio = null;

export function tone(frequency, milliseconds) {
    try {
        audio = audio || new AudioContext();
        if (audio.state !== 'running') return;
        const oscillator = audio.createOscillator(), gain = audio.createGain();
        oscillator.type = 'square';
        oscillator.frequency.value = Math.max(20, Math.min(frequency, 20000));
        gain.gain.value = 0.05;
        oscillator.connect(gain).connect(audio.destination);
        oscillator.start();
        oscillator.stop(audio.currentTime + Math.max(milliseconds, 10) / 1000);
    } catch (e) { /* no sound here */
    }
}

export function wakeSound() {
    if (audio && audio.state === 'suspended') audio.resume();
}
