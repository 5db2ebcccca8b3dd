// The map pane: the player's map (what /map shows) as SVG below the screen,
// drawn again whenever the game waits for a key, zoomed with the wheel or two
// fingers and moved by dragging; its button hides and shows it. Until the
// map holds a second room (the first is the one on the screen) the view keeps
// to a thin strip, so that on a phone the pane takes no room from the game.
const kStyle = `
#map-pane { margin: 0.5em auto; max-width: 100%; }
#map-pane .map-bar { display: flex; gap: 0.5em; align-items: center; font: 14px sans-serif; }
#map-pane .map-view { height: 40vh; overflow: hidden; border: 1px solid #888; background: #f8f8f4;
                      touch-action: none; cursor: grab; position: relative; }
#map-pane .map-view.empty { height: 1.5em; }
#map-pane .map-view[hidden] { display: none; }
#map-pane .map-content { transform-origin: 0 0; position: absolute; left: 0; top: 0; }
`;

class MapPane {
    constructor() {
        const style = document.createElement('style');
        style.textContent = kStyle;
        document.head.append(style);
        this.element = document.createElement('aside');
        this.element.id = 'map-pane';
        this.element.setAttribute('aria-label', 'Map of the rooms visited');
        this.element.innerHTML = '<div class="map-bar"><button type="button" class="map-toggle" ' +
            'aria-expanded="true">Hide map</button><span>Map of the rooms visited: drag to move it, ' +
            'wheel or pinch to zoom</span></div><div class="map-view empty"><div class="map-content"></div></div>';
        const frame = document.getElementById('frame');
        (frame ? frame.parentNode : document.body)
            .insertBefore(this.element, frame ? frame.nextSibling : null);
        this.view = this.element.querySelector('.map-view');
        this.content = this.element.querySelector('.map-content');
        this.toggle = this.element.querySelector('.map-toggle');
        this.scale = 1;
        this.x = 0;
        this.y = 0;
        this.svg = '';
        this.current = '';
        this.pointers = new Map();
        this.toggle.addEventListener('click', () => this.setHidden(!this.view.hidden));
        this.setHidden(localStorage.getItem('taleplay-map-hidden') === '1');
        this.listen();
    }

    setHidden(hidden) {
        this.view.hidden = hidden;
        this.toggle.textContent = hidden ? 'Show map' : 'Hide map';
        this.toggle.setAttribute('aria-expanded', String(!hidden));
        localStorage.setItem('taleplay-map-hidden', hidden ? '1' : '0');
        if (!hidden && this.module) this.refresh(this.module);
    }

    // The map as the game has it now; the view follows the current room when it changes.
    refresh(module) {
        this.module = module;
        if (this.view.hidden || this.pending || !module || !module._taleplay_map_svg) return;
        this.pending = setTimeout(() => {
            this.pending = null;
            const svg = module.UTF8ToString(module._taleplay_map_svg());
            if (svg === this.svg) return;
            this.svg = svg;
            this.content.innerHTML = svg;
            // Grown before centring, which reads the view's size.
            this.view.classList.toggle('empty', this.content.querySelectorAll('.room').length < 2);
            const here = this.content.querySelector('.current');
            const id = here ? here.id : '';
            if (id !== this.current) {
                this.current = id;
                this.centreOn(here);
            }
        }, 0);
    }

    centreOn(room) {
        if (!room) return;
        const box = room.querySelector('rect');
        const x = Number(box.getAttribute('x')) + Number(box.getAttribute('width')) / 2;
        const y = Number(box.getAttribute('y')) + Number(box.getAttribute('height')) / 2;
        this.x = this.view.clientWidth / 2 - x * this.scale;
        this.y = this.view.clientHeight / 2 - y * this.scale;
        this.show();
    }

    show() { this.content.style.transform = `translate(${this.x}px, ${this.y}px) scale(${this.scale})`; }

    // Zooms by `factor` keeping the point (px, py) of the view where it is.
    zoom(factor, px, py) {
        const scale = Math.min(4, Math.max(0.1, this.scale * factor));
        this.x = px - (px - this.x) * (scale / this.scale);
        this.y = py - (py - this.y) * (scale / this.scale);
        this.scale = scale;
        this.show();
    }

    listen() {
        const view = this.view;
        const local = event => {
            const rect = view.getBoundingClientRect();
            return {x: event.clientX - rect.left, y: event.clientY - rect.top};
        };
        view.addEventListener('wheel', event => {
            event.preventDefault();
            const at = local(event);
            this.zoom(event.deltaY < 0 ? 1.15 : 1 / 1.15, at.x, at.y);
        }, {passive: false});
        view.addEventListener('pointerdown', event => {
            view.setPointerCapture(event.pointerId);
            this.pointers.set(event.pointerId, local(event));
        });
        view.addEventListener('pointermove', event => {
            const before = this.pointers.get(event.pointerId);
            if (!before) return;
            const now = local(event);
            if (this.pointers.size === 1) {
                this.x += now.x - before.x;
                this.y += now.y - before.y;
                this.show();
            } else if (this.pointers.size === 2) {
                const other = [...this.pointers].find(([id]) => id !== event.pointerId)[1];
                const apart = (a, b) => Math.hypot(a.x - b.x, a.y - b.y) || 1;
                this.zoom(
                    apart(now, other) / apart(before, other), (now.x + other.x) / 2, (now.y + other.y) / 2);
            }
            this.pointers.set(event.pointerId, now);
        });
        const up = event => this.pointers.delete(event.pointerId);
        view.addEventListener('pointerup', up);
        view.addEventListener('pointercancel', up);
    }
}

const pane = new MapPane();
// The page says so each time the game waits for a key, handing over the player.
document.addEventListener('taleplay:waiting', event => pane.refresh(event.detail));
