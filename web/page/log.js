// The running log of the game's text for screen readers: the lines as the
// plain stream would show them, and the status line told in words when it
// changes or when the player asks.
const KEEP_LOG_LINES = 5000;

export class Log {
    constructor(logElement, pendingElement) {
        this.logElement = logElement;
        this.pendingElement = pendingElement;
        this.status = null;    // the status line last drawn
        this.toldStatus = '';  // the last one told
    }

    clear() {
        this.logElement.replaceChildren();
        this.pendingElement.textContent = '';
        this.status = null;
        this.toldStatus = '';
    }

    // The game's finished lines; then the status line, if a new one was drawn.
    add(finished, pending) {
        if (finished) {
            const lines = finished.split('\n');
            lines.pop();
            const fragment = document.createDocumentFragment();
            for (const line of lines) {
                const element = document.createElement('div');
                element.textContent = line;
                fragment.appendChild(element);
            }
            this.logElement.appendChild(fragment);
        }
        this.pendingElement.textContent = pending;
        if (this.status && statusWords(this.status) !== this.toldStatus) this.tellStatus();
        while (this.logElement.childElementCount > KEEP_LOG_LINES) this.logElement.firstElementChild.remove();
    }

    // "Mill Yard. Score 0. Moves 3." as a line of its own.
    tellStatus() {
        if (!this.status) return false;
        this.toldStatus = statusWords(this.status);
        const element = document.createElement('div');
        element.className = 'status';
        element.textContent = this.toldStatus;
        this.logElement.appendChild(element);
        return true;
    }
}

export const statusWords = ({room, score, moves}) => `${room}. Score ${score}. Moves ${moves}.`;
