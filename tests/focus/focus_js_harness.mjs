// Runs the KWin script or a GNOME Shell extension of packaging/ under Node, in place of
// KWin or GNOME Shell: a fake workspace or display, and the scripts' D-Bus calls sent for
// real with dbus-send to the session bus, where the test's VELTPLUS focus object answers.
//
//   node focus_js_harness.mjs MODE FILE WINDOWS
//
// MODE: kwin5 (workspace.clientActivated, WM_CLASS as bytes), kwin6
// (workspace.windowActivated), gnome-script (GNOME 43/44's init()), gnome-module (GNOME
// 45+'s default export; needs --experimental-vm-modules). WINDOWS: JSON list of
// {appId, instance, class, pid}; the first has the focus when the script starts, the
// others take it in order. A GNOME extension is then turned off, and a last focus change
// must send nothing. Exits 1 naming what failed (a call refused, a signal left connected).
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import vm from 'node:vm';

const [mode, file, windowsJson] = process.argv.slice(2);
const windows = JSON.parse(windowsJson);
const source = fs.readFileSync(file, 'utf8');
let sent = 0;

function fail(message) {
    console.error(`focus_js_harness: ${message}`);
    process.exit(1);
}

// One D-Bus method call, each argument as dbus-send's TYPE:VALUE.
function send(service, path, iface, method, typedArgs) {
    try {
        execFileSync('dbus-send', ['--session', '--print-reply', `--dest=${service}`, path,
            `${iface}.${method}`, ...typedArgs], {stdio: ['ignore', 'ignore', 'pipe'], timeout: 10000});
    } catch (error) {
        fail(`${iface}.${method} on ${service} ${path} failed: ${error.stderr || error.message}`);
    }
    sent++;
}

class Signal {
    constructor() { this.handlers = []; }
    connect(handler) { this.handlers.push(handler); }
    emit(...args) { for (const handler of this.handlers) handler(...args); }
}

function runKWin(plasma5) {
    const context = vm.createContext({});
    // Plasma 5 gives WM_CLASS as QByteArray, which reaches a script as an ArrayBuffer.
    const bytes = vm.runInContext('(text) => new Uint8Array([...text].map((c) => c.charCodeAt(0))).buffer',
        context);
    const kwinWindow = (w) => ({
        desktopFileName: w.appId,
        resourceName: plasma5 ? bytes(w.instance) : w.instance,
        resourceClass: plasma5 ? bytes(w.class) : w.class,
        pid: w.pid,
    });
    const activated = new Signal();
    const workspace = plasma5
        ? {clientActivated: activated, activeClient: kwinWindow(windows[0])}
        : {windowActivated: activated, activeWindow: kwinWindow(windows[0])};
    context.workspace = workspace;
    context.callDBus = (service, path, iface, method, ...args) =>
        send(service, path, iface, method, args.map((arg) =>
            typeof arg === 'number' ? `double:${arg}` : `string:${arg}`));
    vm.runInContext(source, context, {filename: file});
    for (const w of windows.slice(1))
        activated.emit(kwinWindow(w));
}

function gnomeFakes() {
    const types = {s: 'string', i: 'int32', u: 'uint32', d: 'double', b: 'boolean'};
    class Variant {
        constructor(signature, values) {
            const inner = signature.slice(1, -1);
            if (signature[0] !== '(' || inner.length !== values.length)
                fail(`a Variant of type ${signature} cannot hold ${JSON.stringify(values)}`);
            this.typed = [...inner].map((type, i) => `${types[type]}:${values[i]}`);
        }
    }
    const Gio = {
        DBusCallFlags: {NONE: 0, NO_AUTO_START: 1},
        DBus: {
            session: {
                call(service, path, iface, method, args, replyType, flags, timeout, cancellable, callback) {
                    if (callback !== null && typeof callback !== 'function')
                        fail('the reply callback is neither null nor a function');
                    send(service, path, iface, method, args.typed);
                },
            },
        },
    };
    const handlers = new Map();
    let nextId = 1;
    const display = {
        focus_window: null,
        connect(signal, handler) {
            handlers.set(nextId, {signal, handler});
            return nextId++;
        },
        disconnect(id) {
            if (!handlers.delete(id)) fail(`disconnect(${id}) of a handler never connected`);
        },
        focus(window) {
            this.focus_window = window;
            for (const {signal, handler} of handlers.values())
                if (signal === 'notify::focus-window') handler(this, null);
        },
    };
    const metaWindow = (w) => ({
        get_sandboxed_app_id: () => null,
        get_gtk_application_id: () => w.appId || null,
        get_wm_class_instance: () => w.instance || null,
        get_wm_class: () => w.class || null,
        get_pid: () => w.pid,
    });
    return {Gio, GLib: {Variant}, display, handlers, metaWindow};
}

async function runGnome(asModule) {
    const {Gio, GLib, display, handlers, metaWindow} = gnomeFakes();
    display.focus_window = metaWindow(windows[0]);
    const context = vm.createContext({global: {display}});
    let extension;
    if (asModule) {
        class Extension {
            constructor(metadata) { this.metadata = metadata; }
        }
        const synthetic = (exports) => new vm.SyntheticModule(Object.keys(exports), function () {
            for (const [name, value] of Object.entries(exports)) this.setExport(name, value);
        }, {context});
        const imports = {
            'gi://Gio': {default: Gio},
            'gi://GLib': {default: GLib},
            'resource:///org/gnome/shell/extensions/extension.js': {Extension},
        };
        const module = new vm.SourceTextModule(source, {context, identifier: file});
        await module.link((specifier) => {
            if (!imports[specifier]) fail(`the extension imports ${specifier}, which GNOME Shell lacks`);
            return synthetic(imports[specifier]);
        });
        await module.evaluate();
        extension = new module.namespace.default({uuid: 'test'});
    } else {
        context.imports = {gi: {Gio, GLib}};
        vm.runInContext(source, context, {filename: file});
        if (typeof context.init !== 'function') fail('the extension has no init()');
        extension = context.init();
    }
    extension.enable();
    for (const w of windows.slice(1))
        display.focus(metaWindow(w));
    display.focus(null);
    extension.disable();
    if (handlers.size !== 0) fail('disable() left a signal handler connected');
    const before = sent;
    display.focus(metaWindow(windows[0]));
    if (sent !== before) fail('a focus change after disable() was still sent');
}

if (mode === 'kwin5' || mode === 'kwin6')
    runKWin(mode === 'kwin5');
else if (mode === 'gnome-script' || mode === 'gnome-module')
    await runGnome(mode === 'gnome-module');
else
    fail(`unknown mode ${mode}`);
if (sent !== windows.length) fail(`${sent} calls sent for ${windows.length} windows`);
